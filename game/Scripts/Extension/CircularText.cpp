#include "Scripts/Extension/CircularText.h"

#include <cmath>

using namespace engine;

void CircularText::SetRadius(float r) {
    m_radius = r;
    UpdateCurve();
}

void CircularText::Awake() {
    m_TextComponent = GetComponent<Text>();
    _text = Weak<Text>(m_TextComponent);
}

void CircularText::OnEnable() {
    Text* t = _text.get();
    if (!t) return;
    Weak<CircularText> self(this);
    // A new layout (other words, size or rectangle) comes back straight; bend it before it shows.
    _listener = t->onPreRender.AddListener([self] {
        if (CircularText* c = self.get()) c->UpdateCurve();
    });
    _listening = _text;
    UpdateCurve();
}

void CircularText::OnDisable() {
    if (Text* t = _listening.get()) {
        t->onPreRender.RemoveListener(_listener);
        for (TextGlyph& g : t->glyphs()) g.xform = {};
    }
    _listening.reset();
}

void CircularText::UpdateCurve() {
    Text* t = _text.get();
    if (!t) return;
    for (TextGlyph& g : t->glyphs()) {
        // The character around the middle of its foot, on its baseline.
        const Vec2 mid{g.box.x + g.box.w * 0.5f, g.baseline};
        const float r = m_radius + g.baseline;
        if (r == 0) {   // no circle to stand on: left in line
            g.xform = {};
            continue;
        }
        const float theta = ((mid.x / (2 * kPi * r)) - 0.5f) * 360.0f + 90.0f;
        const float c = std::cos(theta * kDeg2Rad), s = std::sin(theta * kDeg2Rad);
        const Affine onCircle = Affine::TRS({r * c, -r * s}, -std::atan2(s, c) * kRad2Deg - 90.0f, {1, 1});
        g.xform = onCircle * Affine::TRS(-mid, 0, {1, 1});
    }
}

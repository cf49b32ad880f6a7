// Bends a text along a circle of the given radius (a sign's lettering): each character keeps its
// distance along the line as arc length and stands upright on the circle, whose centre is the
// text object's pivot; the line's own baseline height adds to the radius.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/ui.h"

class CircularText : public engine::Component {
public:
    engine::Text* m_TextComponent = nullptr;   // the text on the same object, found on waking
    float m_radius = 10;                       // = 10, canvas units

    float Radius() const { return m_radius; }
    void SetRadius(float r);                   // and bends the text again
    void Awake() override;
    void OnEnable() override;                  // follows the text's layout from now on, bent at once
    void OnDisable() override;                 // the text goes back to straight
    void UpdateCurve();

private:
    engine::Weak<engine::Text> _text;          // m_TextComponent, checked for life
    engine::Weak<engine::Text> _listening;
    int _listener = 0;
};

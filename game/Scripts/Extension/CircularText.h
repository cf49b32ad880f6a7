// Bends a text along a circle of the given radius (a sign's lettering). The bend is visual;
// here the text keeps its straight layout, and the radius is kept for whoever draws it curved.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/ui.h"

class CircularText : public engine::Component {
public:
    engine::Text* m_TextComponent = nullptr;
    float m_radius = 10;   // = 10

    float Radius() const { return m_radius; }
    void SetRadius(float r) {
        m_radius = r;
        UpdateCurve();
    }
    void Awake() override { m_TextComponent = GetComponent<engine::Text>(); }
    void OnEnable() override { UpdateCurve(); }
    void UpdateCurve() {}
};

// A label with one text per language: it refreshes on every language change while active and
// catches up each time it becomes active.
#pragma once
#include "engine/ui/ui.h"

#include <string>

class LanguageTxt : public engine::Component {
public:
    std::string txtEnglish;
    std::string txtVietNam;

    void OnEnable() override;
    void OnDisable() override;
    void SetText();
};

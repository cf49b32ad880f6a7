// The parts of GameExtension that reach the UI: overlays and the pointer.
#include "Scripts/Extension/FlashPanel.h"
#include "Scripts/Extension/GameExtension.h"
#include "Scripts/Extension/GameUtils.h"
#include "Scripts/Extension/TymPanel.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

using namespace engine;

void GameExtension::ShowFlashWithCallBack(Component* /*owner*/, std::function<void()> done) {
    if (FlashPanel* p = FlashPanel::Open()) p->ShowFlashWithCallBack(std::move(done));
    else if (done) done();   // no flash to hide behind: the level must still start
}

void GameExtension::ShowTymWithCallBack(Component* /*owner*/, TypeTym type, std::function<void()> done) {
    if (TymPanel* p = TymPanel::Open()) p->ShowTymWithCallBack(type, std::move(done));
    else if (done) done();
}

float GameExtension::Distance2D(const Object* a, const Object* b) {
    return Vec3::Distance2D(a->position(), b->position());
}

Vec3 GameExtension::PosTouch() {
    if (input::touchSupported() && input::scene::touchCount() > 0 && !GameUtils::IsWeb())
        return Screen::ScreenToWorld(input::scene::GetTouch(0).position);
    return Screen::ScreenToWorld(input::mousePosition());
}

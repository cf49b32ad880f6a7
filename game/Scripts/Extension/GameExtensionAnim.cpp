// Skeleton helpers of GameExtension: animations are chosen by their number in the data's list.
#include "Scripts/Extension/GameExtension.h"

#include "engine/log/log.h"

using namespace engine;

namespace {
// The animation to play for number n: n itself when it is in the list, else 0 (logged when n
// is negative, which no authored data should hold). -1 when the skeleton has no animations.
int validAnimation(const Skeleton* sk, int n) {
    int count = sk->skeletonDataAsset ? static_cast<int>(sk->skeletonDataAsset->animations.size()) : 0;
    if (count == 0) {
        log::warning("GameExtension: skeleton on '" + (sk->gameObject() ? sk->gameObject()->name : std::string("?")) +
                     "' has no animations; give it skeleton data before choosing an animation.");
        return -1;
    }
    if (n < 0) {
        log::warning("GameExtension: animation number " + std::to_string(n) + " is negative; playing animation 0.");
        return 0;
    }
    return n < count ? n : 0;
}
} // namespace

void GameExtension::SetAnimSkeleton(Skeleton* sk, int n, bool loop) {
    if (!sk) return;
    int a = validAnimation(sk, n);
    if (a < 0) return;
    sk->startingAnimation = sk->skeletonDataAsset->animations[static_cast<size_t>(a)].name;
    sk->startingLoop = loop;
    sk->Initialize(true);
}

void GameExtension::SetSkeletonDataAsset(Skeleton* sk, SkeletonDataRef data, int n, bool loop) {
    if (!sk) return;
    sk->skeletonDataAsset = std::move(data);
    sk->Initialize(true);
    int a = validAnimation(sk, n);
    if (a < 0) return;
    sk->SetAnimation(a, loop);
}

void GameExtension::SetNoneAnim(Skeleton* sk) {
    if (!sk) return;
    sk->startingAnimation = "<None>";
    sk->startingLoop = true;
    sk->Initialize(true);
}

void GameExtension::SetSkin(Skeleton* sk, const std::string& name) {
    if (sk) sk->initialSkinName = name;
}

void GameExtension::SetArrayAnimSkeleton(Skeleton* sk, const std::vector<int>& numbers, bool loop,
                                         std::function<void(int)> onStart) {
    if (sqCharacter) sqCharacter->Kill();
    sqCharacter = nullptr;
    if (!sk || numbers.empty()) return;
    Weak<Skeleton> wsk(sk);
    auto play = [wsk, loop, onStart](int n) {
        Skeleton* s = wsk.get();
        if (!s) return;
        SetAnimSkeleton(s, n, loop);
        if (onStart) onStart(n);
    };
    // The first animation starts now; each later one after its predecessor's duration.
    play(numbers[0]);
    if (numbers.size() == 1) return;
    sqCharacter = tw::Seq(sk);
    for (size_t k = 1; k < numbers.size(); ++k) {
        int prev = numbers[k - 1];
        if (prev < 0 || prev >= sk->animationCount()) prev = 0;   // what SetAnimSkeleton played
        sqCharacter->AppendInterval(sk->AnimationDuration(prev));
        int n = numbers[k];
        sqCharacter->AppendCallback([play, n] { play(n); });
    }
}

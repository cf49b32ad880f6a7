// Platform questions. We run as a desktop build, never as one of the phone or web players.
#pragma once

struct GameUtils {
    static bool IsAndroid() { return false; }
    static bool IsIOS() { return false; }
    static bool IsWeb() { return false; }
};

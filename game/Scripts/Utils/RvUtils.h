// Platform tests the services use to pick unit identifiers and editor behaviour. This desktop
// build is none of the phone, web or editor players, so every test answers false.
#pragma once

struct RvUtils {
    static bool IsAndroid(); // the Android player
    static bool IsIOS();     // the iPhone player
    static bool IsWeb();     // the web player
    static bool IsEditor();  // the desktop editor on macOS or Windows
};

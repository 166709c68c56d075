#pragma once

/// The mouse pointer over the whole app.
class Pointer {
public:
    /// Hides the pointer until the app ends.
    static void hide();
    static bool isHidden();
};

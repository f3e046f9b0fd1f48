#pragma once
// Leaving the game and coming back to it, for the needs on "Dugmici". The back key in the main
// view quits, closing the window leaves the same way, and a pause saves without quitting: each
// writes whether she sleeps and the five time stamps, so that the next start can count the time
// away, and plans the reminders from the needs as they are; coming back withdraws them.
namespace game {

class KontrolaEnergija;

// Held by the needs component, which it is handed on every call: a component may be copied
// when its object is, and a copy must not act for the original.
class Leaving {
public:
    // The back key released in the main view; true once the game has been left.
    bool backKey(KontrolaEnergija& needs);
    // The game is left: the back key and a closed window are one exit, taken once.
    void leave(KontrolaEnergija& needs);
    static void pause(KontrolaEnergija& needs);
    // Back from a pause, after the needs have caught up with it.
    static void resumed(KontrolaEnergija& needs);

    static void saveStamps(KontrolaEnergija& needs);
    static void withdrawReminders(KontrolaEnergija& needs);

private:
    static void noteSleeping(KontrolaEnergija& needs, const char* logPrefix);
    static void planReminders(KontrolaEnergija& needs);

    bool left_ = false;
};

}  // namespace game

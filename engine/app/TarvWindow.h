// The game's window object; owned by the TarvApp once installed, which only deletes it, detached
// first: its destructor may call back in (setWindow(nullptr) there changes nothing).
#pragma once

class TarvWindow {
public:
    virtual ~TarvWindow() {}
};

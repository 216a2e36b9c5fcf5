// The game's window object; owned by the TarvApp once installed, which only deletes it.
#pragma once

class TarvWindow {
public:
    virtual ~TarvWindow() {}
};

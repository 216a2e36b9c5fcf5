// The game's view: the application drives its invalidation and buffer swaps, and every touch
// carries it (passed through untouched). Owned by the TarvApp once installed, which detaches it
// before deleting it: its destructor may call back in (setView(nullptr) there changes nothing).
#pragma once

class KorvantaView {
public:
    virtual ~KorvantaView() {}
    // Hooks for the game's own platform code; the engine never calls them.
    virtual void create(int /*width*/, int /*height*/) {}
    virtual void destroy() {}
    virtual void resize(int /*width*/, int /*height*/) {}
    virtual void makeCurrent() {}

    virtual void invalidate() = 0;       // asks for the scene to be drawn again
    virtual void swapBuffers() = 0;      // presents the drawn frame
    virtual void activateMainFBO() = 0;  // makes the main frame buffer the drawing target
};

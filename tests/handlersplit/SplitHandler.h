// A game's application handler whose slots live in two files, as a game keeps its platform code
// apart: the life-cycle slots, and with the destructor the class's key function (so the virtual
// table is made there), in a C++ file; the push slots, which use Foundation, in an Objective-C++
// file. It links only when TarvAppHandler.h gives NSData* and NSDictionary* the same link name in
// both languages. Each call is noted, with the data the push slots got.
#pragma once
#include "engine/app/TarvAppHandler.h"
#include <string>
#include <vector>

class SplitHandler : public TarvAppHandler {
public:
    explicit SplitHandler(std::vector<std::string>& journal) : m_journal(journal) {}
    ~SplitHandler() override;  // LifeCycleSlots.cpp

    // LifeCycleSlots.cpp
    void onInitialize(velmar::TarvApp* app, double time) override;
    void onEnterBackground(velmar::TarvApp* app) override;
    void onEnterForeground(velmar::TarvApp* app) override;
    void onDestroy(velmar::TarvApp* app) override;
    void onTick(velmar::TarvApp* app, float step) override;
    void onOrientationChanged(velmar::TarvApp* app) override;
    void onLocalNotification(velmar::TarvApp* app, int dataParam, bool whileRunning) override;
    void onBecomeActive(velmar::TarvApp* app) override;
    void onResignActive(velmar::TarvApp* app) override;

    // PushSlots.mm
    void onRemoteNotificationsRegistered(velmar::TarvApp* app, NSData* token) override;
    bool onRemoteNotification(velmar::TarvApp* app, NSDictionary* payload, bool atLaunch) override;

    NSData* token() const { return m_token; }

private:
    void note(const std::string& call) { m_journal.push_back(call); }
    void releaseToken();  // PushSlots.mm

    std::vector<std::string>& m_journal;
    NSData* m_token = nullptr;  // the handler's own reference
};

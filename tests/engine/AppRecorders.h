// A game's handler, view and window for the application tests: each appends one line per call
// to a shared journal, so a test can check what reached the game and in which order.
#pragma once
#import <Foundation/Foundation.h>
#include "engine/app/KorvantaView.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TarvAppHandler.h"
#include "engine/app/TarvWindow.h"
#include <functional>
#include <string>
#include <vector>

namespace apptest {

typedef std::vector<std::string> Journal;

class RecordingHandler : public TarvAppHandler {
public:
    explicit RecordingHandler(Journal& journal, const std::string& name = "handler")
        : m_journal(journal), m_name(name) {}
    // Gives back the references the handler kept, as a game's handler would.
    ~RecordingHandler() override {
        m_journal.push_back("~" + m_name);
        for (id object : m_kept) [object release];
    }

    void onInitialize(velmar::TarvApp* app, double time) override {
        record("onInitialize");
        initializedWith = app;
        initializeTime = time;
    }
    void onEnterBackground(velmar::TarvApp* app) override { recordLifeCycle("onEnterBackground", app); }
    void onEnterForeground(velmar::TarvApp* app) override { recordLifeCycle("onEnterForeground", app); }
    void onDestroy(velmar::TarvApp*) override { record("onDestroy"); }
    void onTick(velmar::TarvApp* app, float step) override {
        record("onTick");
        lastStep = step;
        tickTimeSeen = app->getLastTickTime();
        [[autoreleaseOnTick retain] autorelease];
        quitAfter("onTick", app);
    }
    void onOrientationChanged(velmar::TarvApp*) override { record("onOrientationChanged"); }
    void onLocalNotification(velmar::TarvApp*, int dataParam, bool whileRunning) override {
        record("onLocalNotification " + std::to_string(dataParam) + (whileRunning ? " running" : " launch"));
    }
    void onRemoteNotificationsRegistered(velmar::TarvApp*, NSData* token) override {
        record("onRemoteNotificationsRegistered");
        m_kept.push_back(token);
    }
    bool onRemoteNotification(velmar::TarvApp* app, NSDictionary* payload, bool atLaunch) override {
        const std::string call =
            std::string("onRemoteNotification") + (payload ? "" : " nil") + (atLaunch ? " launch" : " running");
        record(call);
        const bool keep = keepPayloads;
        if (keep && payload != nil) m_kept.push_back(payload);
        quitAfter(call, app);
        return keep;
    }
    void onBecomeActive(velmar::TarvApp* app) override { recordLifeCycle("onBecomeActive", app); }
    void onResignActive(velmar::TarvApp* app) override { recordLifeCycle("onResignActive", app); }

    bool keepPayloads = false;
    velmar::TarvApp* initializedWith = nullptr;
    double initializeTime = -1.0;
    float lastStep = 0.0f;
    double tickTimeSeen = -1.0;                         // getLastTickTime() during the last onTick
    APP_STATE stateSeen = static_cast<APP_STATE>(-1);  // the state during the last life-cycle call
    id autoreleaseOnTick = nil;  // handed to the current autorelease pool by each tick
    std::string quitOn;  // a call (onTick, life cycle, remote notification) after which it deletes the application

private:
    void record(const std::string& call) { m_journal.push_back(m_name + " " + call); }
    void recordLifeCycle(const std::string& call, velmar::TarvApp* app) {
        record(call);
        stateSeen = app->getApplicationState();
        quitAfter(call, app);
    }
    // The application deletes this handler with it: nothing of either is touched afterwards.
    void quitAfter(const std::string& call, velmar::TarvApp* app) {
        if (call == quitOn) delete app;
    }

    Journal& m_journal;
    std::string m_name;
    std::vector<id> m_kept;
};

// The view and the window run inDestructor, if set, after noting their destruction.
class RecordingView : public KorvantaView {
public:
    explicit RecordingView(Journal& journal, const std::string& name = "view") : m_journal(journal), m_name(name) {}
    ~RecordingView() override {
        m_journal.push_back("~" + m_name);
        if (inDestructor) inDestructor();
    }
    void invalidate() override { m_journal.push_back(m_name + " invalidate"); }
    void swapBuffers() override { m_journal.push_back(m_name + " swapBuffers"); }
    void activateMainFBO() override { m_journal.push_back(m_name + " activateMainFBO"); }

    std::function<void()> inDestructor;

private:
    Journal& m_journal;
    std::string m_name;
};

class RecordingWindow : public TarvWindow {
public:
    explicit RecordingWindow(Journal& journal, const std::string& name = "window")
        : m_journal(journal), m_name(name) {}
    ~RecordingWindow() override {
        m_journal.push_back("~" + m_name);
        if (inDestructor) inDestructor();
    }

    std::function<void()> inDestructor;

private:
    Journal& m_journal;
    std::string m_name;
};

}  // namespace apptest

// The latest accelerometer reading for the game, and the signal split into gravity (low-pass)
// and instantaneous motion (high-pass). The game reads the device's accelerometer itself and
// hands each sample to whichever of the three paths it wants; they are independent. One object
// (Singleton<Accelerometer>::setup()), used from one thread.
#pragma once
#include "engine/AccelerometerFilter.h"
#include "engine/Singleton.h"

namespace velmar {

class Accelerometer : public Singleton<Accelerometer> {
public:
    Accelerometer() = default;
    void singletonInit() override {}

    bool isAccelerometerEnabled() const { return m_enabled; }
    void setEnableAccelerometer(unsigned char enable) { m_enabled = enable != 0; }  // only stored

    void addAcceleration(float x, float y, float z);    // the raw reading, unfiltered
    void setAcceleration(float x, float y, float z);    // the acceleration values only
    void addGravity(float x, float y, float z);         // through the low-pass filter
    void setGravity(float x, float y, float z);         // the gravity values only; the filter keeps its state
    void addInstantiousMotion(float x, float y, float z);  // through the high-pass filter
    void setInstantiousMotion(float x, float y, float z);  // the motion values only

    float getAccelerationX() const { return m_accelerationX; }
    float getAccelerationY() const { return m_accelerationY; }
    float getAccelerationZ() const { return m_accelerationZ; }
    float getGravityX() const { return m_gravityX; }
    float getGravityY() const { return m_gravityY; }
    float getGravityZ() const { return m_gravityZ; }
    float getInstantaniousMotionX() const { return m_motionX; }
    float getInstantaniousMotionY() const { return m_motionY; }
    float getInstantaniousMotionZ() const { return m_motionZ; }

    // The embedded reading and filters: the game reads their doubles and changes their settings.
    AccelerationValue* getRawValueFilter() { return &m_rawValue; }
    LowpassFilter* getGravityFilter() { return &m_gravityFilter; }
    HighpassFilter* getMotionFilter() { return &m_motionFilter; }

private:
    bool m_enabled = false;
    AccelerationValue m_rawValue;
    LowpassFilter m_gravityFilter;
    HighpassFilter m_motionFilter;
    float m_accelerationX = 0, m_accelerationY = 0, m_accelerationZ = 0;
    float m_gravityX = 0, m_gravityY = 0, m_gravityZ = 0;
    float m_motionX = 0, m_motionY = 0, m_motionZ = 0;
};

}  // namespace velmar

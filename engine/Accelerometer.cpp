/*
 * Stores the latest readings. A raw sample is kept both as the unfiltered reading and as the
 * acceleration values. Gravity and motion samples first pass through their filters, and each
 * filter's double outputs are narrowed to float and stored through the matching setter. The set
 * methods write only the stored floats, so they can override what a filter produced without
 * touching the filter's state.
 */
#include "engine/Accelerometer.h"

namespace velmar {

void Accelerometer::addAcceleration(float x, float y, float z) {
    m_rawValue.x = x;
    m_rawValue.y = y;
    m_rawValue.z = z;
    setAcceleration(x, y, z);
}

void Accelerometer::setAcceleration(float x, float y, float z) {
    m_accelerationX = x;
    m_accelerationY = y;
    m_accelerationZ = z;
}

void Accelerometer::addGravity(float x, float y, float z) {
    m_gravityFilter.addAcceleration(x, y, z);
    setGravity(static_cast<float>(m_gravityFilter.x), static_cast<float>(m_gravityFilter.y),
               static_cast<float>(m_gravityFilter.z));
}

void Accelerometer::setGravity(float x, float y, float z) {
    m_gravityX = x;
    m_gravityY = y;
    m_gravityZ = z;
}

void Accelerometer::addInstantiousMotion(float x, float y, float z) {
    m_motionFilter.addAcceleration(x, y, z);
    setInstantiousMotion(static_cast<float>(m_motionFilter.x), static_cast<float>(m_motionFilter.y),
                         static_cast<float>(m_motionFilter.z));
}

void Accelerometer::setInstantiousMotion(float x, float y, float z) {
    m_motionX = x;
    m_motionY = y;
    m_motionZ = z;
}

}  // namespace velmar

/*
 * Stores a four-part version, appends it as dotted text and orders versions part by part.
 */
#include "engine/VersionNumber.h"

#include "engine/tarv_string_buffer.h"

namespace velmar {

VersionNumber::VersionNumber(int major, int minor, int build, int revision)
    : m_major(major), m_minor(minor), m_build(build), m_revision(revision) {}

void VersionNumber::set(int major, int minor, int build, int revision) {
    m_major = major;
    m_minor = minor;
    m_build = build;
    m_revision = revision;
}

void VersionNumber::toString(StringBuffer* buffer) const {
    if (buffer == nullptr) {
        return;
    }
    buffer->appendInt(m_major);
    buffer->appendCString(".");
    buffer->appendInt(m_minor);
    buffer->appendCString(".");
    buffer->appendInt(m_build);
    buffer->appendCString(".");
    buffer->appendInt(m_revision);
}

int VersionNumber::compare(const VersionNumber* other) const {
    if (other == nullptr) {
        // A missing other version counts as older, so this one compares as newer.
        return 1;
    }
    const int mine[] = {m_major, m_minor, m_build, m_revision};
    const int theirs[] = {other->m_major, other->m_minor, other->m_build, other->m_revision};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i]) {
            return mine[i] < theirs[i] ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace velmar

// A four-part version number: major, minor, build, revision.
#pragma once

namespace velmar {

class StringBuffer;

class VersionNumber {
public:
    VersionNumber(int major = 0, int minor = 0, int build = 0, int revision = 0);  // parts not given are 0

    void set(int major, int minor, int build, int revision);
    int getMajorVersion() const { return m_major; }
    int getMinorVersion() const { return m_minor; }
    int getBuildVersion() const { return m_build; }
    int getRevisionVersion() const { return m_revision; }
    void setMajorVersion(int major) { m_major = major; }
    void setMinorVersion(int minor) { m_minor = minor; }
    void setBuildVersion(int build) { m_build = build; }
    void setRevisionVersion(int revision) { m_revision = revision; }

    // Appends "major.minor.build.revision" to the buffer's text (not cleared first); a null
    // buffer gets nothing.
    void toString(StringBuffer* buffer) const;
    // -1 when this version is older than other, 1 when newer, 0 when equal, comparing the parts
    // in order as signed integers; a null other counts as older (1).
    int compare(const VersionNumber* other) const;

private:
    int m_major;
    int m_minor;
    int m_build;
    int m_revision;
};

}  // namespace velmar

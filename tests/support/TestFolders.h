// A temporary save root and bundle root for one test, removed afterwards.
#pragma once
#include <string>

namespace testsupport {

class TestFolders {
public:
    TestFolders();    // makes fresh Documents and bundle folders and points the simulated platform at them
    ~TestFolders();   // points the platform back where it was, forgets the backup marks, removes both folders
    TestFolders(const TestFolders&) = delete;
    TestFolders& operator=(const TestFolders&) = delete;
    const std::string& documents() const { return m_documents; }
    const std::string& bundle() const { return m_bundle; }
private:
    std::string m_root, m_documents, m_bundle;
    std::string m_previousDocuments, m_previousBundle;
};

}  // namespace testsupport

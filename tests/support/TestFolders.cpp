/*
 * Redirects the simulated platform's documents and bundle folders into a fresh temporary tree for
 * one test, then restores the previous folders, clears backup marks and deletes the tree.
 */
#include "support/TestFolders.h"
#include "sim/Folders.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

TestFolders::TestFolders() {
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/korvanta-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("cannot make a temporary folder");
        std::abort();
    }
    m_root = pattern;
    m_documents = m_root + "/Documents";
    m_bundle = m_root + "/App.app";
    std::filesystem::create_directories(m_documents);
    std::filesystem::create_directories(m_bundle);
    m_previousDocuments = sim::documentsFolder();
    m_previousBundle = sim::bundleFolder();
    sim::setDocumentsFolder(m_documents);
    sim::setBundleFolder(m_bundle);
}

TestFolders::~TestFolders() {
    sim::setDocumentsFolder(m_previousDocuments);
    sim::setBundleFolder(m_previousBundle);
    sim::clearBackupMarks();
    // Removal errors go into this code rather than a throw, so teardown cannot throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

}  // namespace testsupport

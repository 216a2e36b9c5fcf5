// Temporary save and bundle roots for file layer tests: the simulated platform points at fresh
// folders and the file layer takes its roots from it; both come back as they were.
#pragma once
#include "engine/io/tarv_file.h"
#include "support/ByteWriter.h"
#include "support/TestFolders.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

class FileLayerTest : public testing::Test {
protected:
    void SetUp() override {
        m_savedRoot = velmar::tarv_ios_save_path;
        m_bundleRoot = velmar::tarv_ios_bundle_path;
        velmar::tarv_file_init();
    }
    void TearDown() override {
        velmar::tarv_ios_save_path = m_savedRoot;
        velmar::tarv_ios_bundle_path = m_bundleRoot;
    }

    std::string saved(const std::string& name) const { return folders.documents() + "/" + name; }
    std::string bundled(const std::string& name) const { return folders.bundle() + "/" + name; }
    static std::vector<uint8_t> bytesOf(const std::string& path) { return testsupport::readFileBytes(path); }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    testsupport::TestFolders folders;

private:
    std::string m_savedRoot, m_bundleRoot;
};

#include "platform/ModulePath.h"

#include <gtest/gtest.h>

namespace {

TEST(ModulePath, FileGoesInTheExecutablesFolder) {
    EXPECT_EQ(FileBesideModule("C:\\Games\\Vesper\\BridgeVesper.exe", "Tarnlo.ini"),
              "C:\\Games\\Vesper\\Tarnlo.ini");
    EXPECT_EQ(FileBesideModule("/opt/vesper/bin/vesper", "Tarnlo.ini"), "/opt/vesper/bin/Tarnlo.ini");
    EXPECT_EQ(FileBesideModule("vesper.exe", "Tarnlo.ini"), "Tarnlo.ini");
}

}  // namespace

/*
 * Tests how a file name is placed in the executable's folder, and how sound paths are normalised
 * to backslashes, resolved against that folder, and kept as network paths when they start with two
 * slashes.
 */
#include "platform/ModulePath.h"

#include <gtest/gtest.h>

namespace {

TEST(ModulePath, FileGoesInTheExecutablesFolder) {
    EXPECT_EQ(FileBesideModule("C:\\Games\\Vesper\\BridgeVesper.exe", "Tarnlo.ini"),
              "C:\\Games\\Vesper\\Tarnlo.ini");
    EXPECT_EQ(FileBesideModule("/opt/vesper/bin/vesper", "Tarnlo.ini"), "/opt/vesper/bin/Tarnlo.ini");
    // An executable path with no folder gives back the bare file name.
    EXPECT_EQ(FileBesideModule("vesper.exe", "Tarnlo.ini"), "Tarnlo.ini");
}

TEST(ResolveSoundPath, TurnsSlashesAndTakesTheExecutablesFolder) {
    // A relative path is joined to the executable's folder, and the doubled slash collapses to one
    // backslash.
    EXPECT_EQ(ResolveSoundPath("sounds//start.wav", "C:\\Vesper\\Vesper.exe"), "C:\\Vesper\\sounds\\start.wav");
    EXPECT_EQ(ResolveSoundPath("D:/music/x.wav", "C:\\Vesper\\Vesper.exe"), "D:\\music\\x.wav");
    // A network path stays as it is.
    EXPECT_EQ(ResolveSoundPath("\\\\server\\share\\x.wav", "C:\\Vesper\\Vesper.exe"), "\\\\server\\share\\x.wav");
    // The two leading forward slashes become a network prefix of two backslashes, while a doubled
    // slash later in the path collapses.
    EXPECT_EQ(ResolveSoundPath("//server/share//x.wav", "C:\\Vesper\\Vesper.exe"), "\\\\server\\share\\x.wav");
}

}  // namespace

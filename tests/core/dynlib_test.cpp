#include "dynlib.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velto::frontend;

TEST(DynamicLibrary, EntryPointsNeedAnOpenLibrary) {
  TDynamicLibrary library;
  EXPECT_FALSE(library.IsOpen());
  try {
    library.GetProc("VELTO_TEST_ENTRY");
    ADD_FAILURE();
  } catch (const EDLLNotOpenError& error) {
    EXPECT_STREQ(error.what(), "Library is not open");
  }
  library.SetLibraryName("/nonexistent/libnothing.so");
  EXPECT_NO_THROW(library.Open());  // a missing file only leaves the library not loaded
  EXPECT_FALSE(library.IsOpen());
  EXPECT_THROW(library.GetProc("VELTO_TEST_ENTRY"), EDLLNotOpenError);
}

TEST(DynamicLibrary, LoadsOnceAndFindsEntries) {
  TDynamicLibrary library;
  library.SetLibraryName(VELTO_TEST_LIBRARY);
  library.Open();
  ASSERT_TRUE(library.IsOpen());
  void* handle = library.Handle();
  library.Open();
  EXPECT_EQ(library.Handle(), handle);
  auto* entry = reinterpret_cast<int (*)(int)>(library.GetProc("VELTO_TEST_ENTRY"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(2014), 2015);
  EXPECT_EQ(library.GetProc("NO_SUCH_ENTRY"), nullptr);
  library.SetLibraryName("/nonexistent/other.so");  // a new name unloads the old library
  EXPECT_FALSE(library.IsOpen());
}

TEST(DynamicLibrary, AFileThatIsNoLibraryFailsToInitialise) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath("libbroken.so");
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a shared library");
  file.close();
  TDynamicLibrary library;
  library.SetLibraryName(fileName);
  EXPECT_THROW(library.Open(), EInitError);
  EXPECT_FALSE(library.IsOpen());
}

TEST(DynamicLibrary, AMissingDependencyIsReportedAsSuch) {
  QTemporaryDir folder;
  const QString copy = folder.filePath("libvelto_test_dependent.so");
  ASSERT_TRUE(QFile::copy(VELTO_TEST_DEPENDENT_LIBRARY, copy));
  TDynamicLibrary library;
  library.SetLibraryName(copy);
  try {
    library.Open();
    ADD_FAILURE() << "loaded without its dependency";
  } catch (const EFileNotFoundError& error) {
    EXPECT_STREQ(error.what(), "Library could not be located");
  }
  EXPECT_FALSE(library.IsOpen());
  library.SetLibraryName(VELTO_TEST_DEPENDENT_LIBRARY);  // beside its dependency it loads
  library.Open();
  auto* entry = reinterpret_cast<int (*)()>(library.GetProc("VELTO_TEST_DEPENDENT"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(), 42);
}

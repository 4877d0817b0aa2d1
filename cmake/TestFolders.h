#pragma once

// The folders and files of the checkout and of the build tree that the test
// programs and benchmarks read. Each program's build writes the paths it
// hands over into one small source of its own (quorrin_test_folders in
// cmake/QuorrinLibrary.cmake): as definitions on the compile command line
// they would make every unit of the program compile differently in each
// checkout, and the compiler cache could serve no other checkout. A program
// that reads a path its build does not hand over fails to link.
namespace TestFolders
{
// fuzz/: the fuzz targets' seed corpora and the inputs that once failed.
extern const char Fuzz[];
// algebra/tests/data: inputs and results recorded for the algebra tests.
extern const char AlgebraTestData[];
// fileformat/tests/written: the texts the writers are compared with.
extern const char FileFormatWritten[];
// The resource folders (res/) of the libraries.
extern const char AppResources[];
extern const char DialogsResources[];
extern const char ExportResources[];
extern const char PlotsResources[];
extern const char RenderResources[];
extern const char RepositoryResources[];
extern const char WidgetsResources[];
// view/res/cursors: the mode cursors' pictures.
extern const char ViewCursors[];
// view/res/tq_context_menus.xrc: the canvas's context menus.
extern const char ViewMenus[];
// export/tests/support: the pages, scripts and sources fed to the consumers.
extern const char ExportTestFiles[];
// repository/store/FigureGallery.sql: the figure gallery's schema.
extern const char GallerySchema[];
// testtools/: the test tools' library with its documents.
extern const char TestTools[];
// cmake/lsan.supp: the leaks LeakSanitizer leaves out.
extern const char LeakSuppressions[];
// The language folders the build compiles from the app tests' catalogues.
extern const char CatalogueFixtures[];
// bench/data: the benchmarks' fixed inputs.
extern const char BenchData[];
}

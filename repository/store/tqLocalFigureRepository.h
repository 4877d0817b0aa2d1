#pragma once

#include "repository/tqAbstractFigureRepository.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <wx/string.h>

struct sqlite3;
struct sqlite3_stmt;

// The figure store on the user's machine: the SQLite file "FigureGallery.db"
// in the user's data folder, with the tables figures and categories (the
// schema is repository/store/FigureGallery.sql; the program never creates a
// table or an index). The user's file is made on first use as a copy of the
// empty gallery installed beside the program, which is only ever read, so
// that an installation that cannot be written still saves figures and each
// user keeps their own. Every statement is prepared once when the store opens
// and run with bound parameters; no SQL text is ever built from data.
//
// An inactive store (the import dialog's when it shows the online
// repository) touches no file and answers every operation with success and
// no records. A store whose file cannot be opened or whose statements do not
// prepare tells the user once that the gallery is damaged and then answers
// every operation with failure (false, 0 or empty). Edits that touch several
// rows run in one transaction, rolled back on failure. GUI thread only.
class tqLocalFigureRepository : public tqAbstractFigureRepository
{
public:
    // Opens the user's gallery unless inactive.
    explicit tqLocalFigureRepository(bool inactive);
    // Opens the gallery at the path unless inactive; the user's gallery is
    // made first when the path is its and it does not exist yet.
    tqLocalFigureRepository(bool inactive, const wxString& path);
    ~tqLocalFigureRepository() override;

    // The user's gallery: "FigureGallery.db" in the program's folder of the
    // user's data ($XDG_DATA_HOME/Quorrin, else ~/.local/share/Quorrin).
    static wxString DefaultDatabasePath();
    // The empty gallery installed beside the program.
    static wxString ShippedDatabasePath();
    // Makes the user's gallery as a copy of the installed one unless a file
    // is at its place already, which is never replaced; false when there is
    // none afterwards.
    static bool PrepareDefaultDatabase();

    bool IsOpen() const { return open; }
    // Whether an open store can be written: false for a file that only
    // opened for reading (write-protected, or on a read-only file system).
    bool IsWritable() const;

    bool GetCategories(std::vector<tqRepositoryCategory*>& categories, int32_t parentId) override;
    // The category's figures are added, then the duplicate pass
    // (RemoveDuplicateFigures) runs over the whole list.
    bool GetFigures(std::vector<tqRepositoryFigure*>& figures, int32_t categoryId) override;
    // With the full picture and the document data; a missing figure is
    // reported to the user.
    bool GetFigureWithId(tqRepositoryFigure*& figure, int32_t id) override;
    // Cuts the term into words at spaces (empty words are skipped) and adds,
    // largest id first and each once, the figures whose name, header or
    // footer contains a word, and all figures of categories whose name
    // contains one, comparing ASCII letters without regard to case.
    bool Search(std::vector<tqRepositoryFigure*>& figures, const wxString& term) override;
    // The figures in the category and in every category below it (those
    // the user saved, or all after SetCountAllFigures); 0 inactive or not
    // open.
    virtual int32_t CountFigures(int32_t categoryId);

    // Counts downloaded figures too from now on.
    void SetCountAllFigures();
    // Every figure, the user's and downloaded ones, in the category and in
    // every category below it: what deleting the category deletes.
    int32_t CountFiguresInBranch(int32_t categoryId);

    // Remember a category or figure for the next Paste; 0 is refused.
    bool CutCategory(int32_t id);
    bool CutFigure(int32_t id);
    // What the next Paste moves (0: nothing of that kind).
    int32_t CutCategoryId() const { return pendingCategory; }
    int32_t CutFigureId() const { return pendingFigure; }
    // Cancels the cuts.
    void ForgetCuts();
    // Whether the category is the branch's top or lies anywhere below it;
    // a category that does not exist lies in no branch.
    bool LiesInBranch(int32_t categoryId, int32_t branchId);
    // Moves the cut category below the target (refused when the target is
    // the cut category, lies below it or does not exist), or the cut figure
    // into the target, and brings every stored path up to date. Clears both
    // cuts, successful or not; false when nothing was cut.
    bool Paste(int32_t targetCategoryId);

    bool DeleteFigure(int32_t id);
    // Deletes the category, every category below it and their figures; the
    // root (0) is refused.
    bool DeleteCategory(int32_t id);
    // Renames the category and brings every stored path below it up to date.
    bool RenameCategory(int32_t id, const wxString& name);
    bool RenameFigure(int32_t id, const wxString& name);

    // Whether the parent holds a category of the name, ASCII letters compared
    // without regard to case.
    bool CategoryNameExists(const wxString& name, int32_t parentId);
    // Whether a category has the path (/A/B).
    bool CategoryPathExists(const wxString& path);
    bool AddCategory(const wxString& name, int32_t parentId);
    // Adds the category of the path (/A/B) below its existing parent (/A);
    // a missing parent is reported to the user and fails.
    bool addCategoryWithPath(const wxString& path);
    // The category's path (/A/B); empty when there is no such category,
    // inactive or not open.
    wxString GetCategoryPath(int32_t id);
    // The id of the figure of the name (ASCII letters without regard to case)
    // in the category; 0 when there is none or inactive.
    int32_t FindFigureId(const wxString& name, int32_t categoryId, bool userCreated);
    // Stores the figure: decodes the escapes of its header, footer and name,
    // completes its fullPath from its categoryId when it has none, creates
    // the missing categories along the path, and writes its pictures at half
    // and a quarter of their size beside the full one. The record keeps the
    // decoded texts and the completed path. All of it or nothing is stored.
    bool addFigureToRepository(tqRepositoryFigure& figure, int32_t userCreated);
    // Stores the figure as addFigureToRepository does and deletes the figure
    // it replaces in the same transaction, so that a failure keeps the old
    // one.
    bool ReplaceFigure(tqRepositoryFigure& figure, int32_t userCreated, int32_t replacedId);
    // Shows the connection's last error text.
    void ShowDatabaseError();

    // The duplicate pass over a listing: of figures whose names are equal
    // without regard to case, those with equal hash codes (also without
    // regard to case) are kept only once, the last of them; of those with
    // different hash codes the user-created one is renamed "<name> (local)".
    // Renamed figures take part in the comparisons that follow. Removed
    // figures are deleted. The pairwise rule runs only within groups of
    // equal names, so long listings stay fast.
    static void RemoveDuplicateFigures(std::vector<tqRepositoryFigure*>& figures);

private:
    class Use;
    class Transaction;
    enum Statement : int;

    // The answer of an inactive store (success) or of one not open
    // (failure); none when the operation goes on.
    std::optional<bool> Settled() const;
    static std::unique_ptr<tqRepositoryFigure> ListedFigure(const Use& row);
    bool OpenDatabase(const wxString& path);
    bool PrepareStatements();
    bool Prepare(int statement, const char* sql);
    // Recomputes every stored path from the root down.
    bool RefreshPaths();
    // The figures the count statement finds in the category and in every
    // category below it.
    int32_t CountInBranch(int32_t categoryId, int countStatement);
    // The category's parent; false when there is no such category.
    bool ParentOf(int32_t id, int32_t& parent);
    // The id of the category of the path (/A/B), "/" giving the root; -1
    // when there is none.
    int32_t CategoryIdOfPath(const wxString& path);
    bool AddFigureRows(tqRepositoryFigure& figure, int32_t userCreated);
    // Both ways of storing a figure; replacedId 0 replaces none.
    bool StoreFigure(tqRepositoryFigure& figure, int32_t userCreated, int32_t replacedId);

    static constexpr int StatementCount = 28;

    sqlite3* database = nullptr;
    std::array<sqlite3_stmt*, StatementCount> statements{};
    int32_t pendingCategory = 0;
    int32_t pendingFigure = 0;
    bool inactive;
    bool open = false;
};

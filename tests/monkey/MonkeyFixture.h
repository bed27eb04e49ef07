#pragma once
// A user who clicks everything and types anything, let loose on the main
// control over the sample database: random steps through the real input
// paths (mouse, keys, drags, popup menus, the dialogs answered through the
// modal-loop hook). After every step the session checks that no exception
// went unreported or was reported as anything but a message meant for the
// user, that the control's SQL parses, that loading it again gives the same
// SQL and that the control still paints. One seed gives one session; a failed
// check reports the seed and every step so far.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/designer/DatasourceWindowFixture.h"

class TControl;
class TCustomForm;
class TMenuItem;
class TvnQueryBuilderDataSourceControl;
class TvnQueryBuilderSelectListControl;
class TvnSubQuery;
class TvnUnionNavBar;
class TvnUnionSubQuery;
class TvnLink;

class MonkeyTest : public DatasourceWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs Steps random steps drawn from Seed, checking after each; stops at
    // the first failed check.
    void RunSession(uint32_t Seed, int Steps);

    // ---- the random user (MonkeyActions.cpp) --------------------------------
    // Performs one random step; its description goes to the step log.
    void RandomStep();
    void AssignStatement();
    void AssignBrokenText();
    void AddTablesThroughTheDialog();
    void RemoveATable();
    void ToggleAField();
    void DragALink();
    void DragAFieldToTheGrid();
    void EditALink();
    void EditADatasource();
    void MoveAWindow();
    void TypeIntoACell();
    void ChooseFromAPickList();
    void ToggleAnOutputBox();
    void PressKeysInTheGrid();
    void UseTheWorkAreaMenu();
    void UseTheGridMenu();
    void UseTheNavigationBar();
    void PickATab();

    // ---- the dialogs, answered through the modal-loop hook (MonkeyDialogs.cpp)
    void PlayDialog(TCustomForm& Form);

    // ---- texts a user types or assigns (MonkeyTexts.cpp) ---------------------
    std::string RandomStatement();
    std::string RandomTypedText();

    // ---- helpers --------------------------------------------------------------
    int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); }
    bool Chance(int OneIn) { return Below(OneIn) == 0; }
    void Log(const std::string& Step) { Steps.push_back(Step); }
    // The sub-query whose page is shown and its shown union member.
    TvnSubQuery* CurrentQuery() const;
    TvnUnionSubQuery* CurrentMember() const;
    std::vector<TvnQueryBuilderDataSourceControl*> Windows() const;
    TvnQueryBuilderDataSourceControl* RandomWindow();
    TvnQueryBuilderSelectListControl* Grid() const;
    TvnUnionNavBar* NavBar() const;
    std::vector<TvnLink*> Links() const;
    // Chooses a random enabled entry of the shown popup menu, or closes it.
    void ChooseFromShownMenu();
    // Types Text into Target, one key per character.
    void Type(TWinControl* Target, const std::string& Text);

    // ---- the checks after every step (MonkeyFixture.cpp) ---------------------
    // Empty when every check holds, else what failed.
    std::string BrokenInvariant();
    // The reported exceptions that were no message for the user.
    void RecordReportedException(const char* Channel);
    // Prints the running session's seed and steps; called when a sanitizer ends the process.
    static void PrintStepsOfDyingSession();

    std::mt19937 Random;
    uint32_t Seed = 0;
    std::vector<std::string> Steps;
    std::vector<std::string> Faults;
    // Steps of the session begun so far (the count VNQB_MONKEY_STEPS repeats).
    size_t StepsBegun = 0;
    // VNQB_MONKEY_TRACE set: every step and the SQL after it go to stderr.
    bool TraceSteps = false;
    // The control's SQL before the step, for steps that must not change it.
    std::string SQLBefore;
    bool StepMustKeepSQL = false;
    // Passes of the modal loop per open dialog.
    std::map<TCustomForm*, int> DialogPasses;
    // A window-less control the control's SQL is loaded into after every step.
    TvnQueryBuilder* Reloaded = nullptr;
};

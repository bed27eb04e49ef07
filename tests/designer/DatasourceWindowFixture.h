#pragma once
// The designer over the sample database in SQLite: the control's metadata
// provider describes the real tables, so every datasource window lists its
// table's fields. Helpers find a window by its caption and give the points
// of a row's check box and text, and of a window's caption and close box.
#include <string>

#include "DesignerFixture.h"
#include "platform/db/ADODB.h"
#include "tests/db/Owned.h"

class SqliteTestFile;
class TvnDatasource;
class TvnQueryBuilderDataSourceControl;
class TvnQueryBuilderDatasourceFieldsList;

class DatasourceWindowTest : public DesignerTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The window of the shown member captioned Caption; fails the test when there is none.
    TvnQueryBuilderDataSourceControl* WindowOf(const std::string& Caption) const;
    TvnQueryBuilderDatasourceFieldsList* ListOf(const std::string& Caption) const;
    TvnDatasource* DatasourceOf(const std::string& Caption) const;
    // The number of windows on the shown member's work area.
    int WindowCount() const;
    // A row's index in a window's list by its text.
    int RowOf(const std::string& Caption, const std::string& Row) const;
    // Points in the list's client coordinates: on a row's check box, on its text.
    static TPoint CheckBoxAt(TvnQueryBuilderDatasourceFieldsList* List, int Row);
    static TPoint TextAt(TvnQueryBuilderDatasourceFieldsList* List, int Row);
    // Clicks a row's check box.
    void ClickCheckBox(const std::string& Caption, const std::string& Row);

    // Mouse input on a window's frame, at points of its outer edge's coordinates.
    static void FramePress(TvnQueryBuilderDataSourceControl* Window, TPoint At,
                           Qt::MouseButton Button = Qt::LeftButton);
    static void FrameMove(TvnQueryBuilderDataSourceControl* Window, TPoint At);
    static void FrameRelease(TvnQueryBuilderDataSourceControl* Window, TPoint At,
                             Qt::MouseButton Button = Qt::LeftButton);
    static void FrameDoubleClick(TvnQueryBuilderDataSourceControl* Window, TPoint At);
    // A point on the caption bar and one on the close box.
    static TPoint CaptionPoint(TvnQueryBuilderDataSourceControl* Window);
    static TPoint CloseBoxPoint(TvnQueryBuilderDataSourceControl* Window);

    static inline SqliteTestFile* File = nullptr;
    Owned<TADOConnection> Connection;
};

/*
 * Test fixture that runs the designer against a SQLite sample file, created once for the whole
 * suite and deleted after it. Each test opens its own ADO connection to that file and hands the
 * builder a metadata provider that reads through it. The helpers scan the shown work area's child
 * controls to find a datasource window by its caption. They compute client points inside a row or
 * on a window's frame and send mouse events straight to the window's widget. SetUp needs File, so
 * the suite setup must run first; the connection must outlive the provider, which TearDown's order
 * ensures.
 */
#include "DatasourceWindowFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "designer/DataSourceControl.h"
#include "designer/DatasourceFieldsList.h"
#include "designer/WorkArea.h"
#include "metadata/ADOMetadataProvider.h"
#include "model/Datasource.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/SystemMetrics.h"
#include "tests/db/SqliteTestFile.h"

// Every test in the suite shares this one file; SetUp reads its connection string, so it must
// exist before any test's SetUp runs.
void DatasourceWindowTest::SetUpTestSuite() { File = new SqliteTestFile(SqliteTestFile::SampleScripts()); }

void DatasourceWindowTest::TearDownTestSuite() {
    delete File;
    File = nullptr;
}

void DatasourceWindowTest::SetUp() {
    DesignerTest::SetUp();
    // The connection has no owner. Connection holds it until TearDown resets it, after the
    // provider that uses it is gone.
    Connection.reset(TADOConnection::Create(nullptr));
    Connection->SetConnectionString(File->OdbcConnectionString());
    // Form owns the provider, so it is freed with the form in DesignerTest's teardown, not here.
    auto* provider = TvnADOMetadataProvider::Create(Form);
    provider->SetConnection(Connection.get());
    Builder->SetMetadataProvider(provider);
}

void DatasourceWindowTest::TearDown() {
    DesignerTest::TearDown();  // the control (and its provider) go before the connection
    Connection.reset();
}

// A linear scan in control order, where dynamic_cast skips anything that is not a datasource
// window, and the first window with a matching caption wins. On a miss it records a non-fatal
// failure and returns nullptr, so the calling test goes on to its next check.
TvnQueryBuilderDataSourceControl* DatasourceWindowTest::WindowOf(const std::string& Caption) const {
    TvnQueryBuilderWorkArea* area = ShownWorkArea();
    for (int i = 0; i < area->ControlCount(); ++i)
        if (auto* window = dynamic_cast<TvnQueryBuilderDataSourceControl*>(area->Controls(i));
            window && window->Caption() == Caption)
            return window;
    ADD_FAILURE() << "no window captioned " << Caption;
    return nullptr;
}

TvnQueryBuilderDatasourceFieldsList* DatasourceWindowTest::ListOf(const std::string& Caption) const {
    TvnQueryBuilderDataSourceControl* window = WindowOf(Caption);
    // A missing window gives nullptr here instead of a crash; WindowOf has already failed the
    // test.
    return window ? window->FieldsList : nullptr;
}

TvnDatasource* DatasourceWindowTest::DatasourceOf(const std::string& Caption) const {
    TvnQueryBuilderDataSourceControl* window = WindowOf(Caption);
    return window ? window->Datasource : nullptr;
}

int DatasourceWindowTest::WindowCount() const {
    TvnQueryBuilderWorkArea* area = ShownWorkArea();
    int count = 0;
    for (int i = 0; i < area->ControlCount(); ++i)
        if (dynamic_cast<TvnQueryBuilderDataSourceControl*>(area->Controls(i))) ++count;
    return count;
}

int DatasourceWindowTest::RowOf(const std::string& Caption, const std::string& Row) const {
    // IndexOf's result is returned even when negative, so a missing row fails the test and the
    // caller gets the negative index.
    const int row = ListOf(Caption)->Items()->IndexOf(Row);
    EXPECT_GE(row, 0) << Caption << " has no row " << Row;
    return row;
}

TPoint DatasourceWindowTest::CheckBoxAt(TvnQueryBuilderDatasourceFieldsList* List, int Row) {
    const TRect r = List->ItemRect(Row);
    // Five pixels in from the row's left edge, at its vertical middle; for a row from Top 16 to
    // Bottom 32 that is (Left + 5, 24).
    return {r.Left + 5, (r.Top + r.Bottom) / 2};
}

TPoint DatasourceWindowTest::TextAt(TvnQueryBuilderDatasourceFieldsList* List, int Row) {
    const TRect r = List->ItemRect(Row);
    // Thirty pixels in, to the right of the check box, so a click lands on the row's text.
    return {r.Left + 30, (r.Top + r.Bottom) / 2};
}

void DatasourceWindowTest::ClickCheckBox(const std::string& Caption, const std::string& Row) {
    // The message pass after the click lets any queued work from the check finish before the test
    // reads the SQL.
    Click(ListOf(Caption), CheckBoxAt(ListOf(Caption), RowOf(Caption, Row)));
    Application->ProcessMessages();
}

namespace {

// The event is delivered at once to the window's own widget, not through the event queue. Its
// local and window positions are the same point, in the frame's outer coordinates.
void SendFrameMouse(TvnQueryBuilderDataSourceControl* Window, QEvent::Type Type, TPoint At, Qt::MouseButton Button,
                    Qt::MouseButtons Buttons) {
    const QPointF local(At.X, At.Y);
    QMouseEvent event(Type, local, local, Button, Buttons, Qt::NoModifier);
    QApplication::sendEvent(Window->Handle(), &event);
}

}  // namespace

void DatasourceWindowTest::FramePress(TvnQueryBuilderDataSourceControl* Window, TPoint At, Qt::MouseButton Button) {
    SendFrameMouse(Window, QEvent::MouseButtonPress, At, Button, Button);
}

void DatasourceWindowTest::FrameMove(TvnQueryBuilderDataSourceControl* Window, TPoint At) {
    // A move reports no changed button but the left button as held, so the frame sees a
    // left-button drag.
    SendFrameMouse(Window, QEvent::MouseMove, At, Qt::NoButton, Qt::LeftButton);
}

void DatasourceWindowTest::FrameRelease(TvnQueryBuilderDataSourceControl* Window, TPoint At, Qt::MouseButton Button) {
    // After a release no button is held, which ends any drag started by FramePress.
    SendFrameMouse(Window, QEvent::MouseButtonRelease, At, Button, Qt::NoButton);
}

// The same order as a real double click: press, release, then the double-click event, then a
// second release.
void DatasourceWindowTest::FrameDoubleClick(TvnQueryBuilderDataSourceControl* Window, TPoint At) {
    FramePress(Window, At);
    FrameRelease(Window, At);
    SendFrameMouse(Window, QEvent::MouseButtonDblClick, At, Qt::LeftButton, Qt::LeftButton);
    FrameRelease(Window, At);
}

TPoint DatasourceWindowTest::CaptionPoint(TvnQueryBuilderDataSourceControl* Window) {
    // One third across the width, and in the middle of the small caption below the frame; with a
    // 4-pixel frame and a 16-pixel caption, y is 4 + 8 = 12.
    return {Window->Width() / 3, GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CYSMCAPTION) / 2};
}

TPoint DatasourceWindowTest::CloseBoxPoint(TvnQueryBuilderDataSourceControl* Window) {
    const int f = GetSystemMetrics(SM_CXFRAME);
    const int size = GetSystemMetrics(SM_CYSMCAPTION) - 4;
    // The close box is a square two pixels smaller than the caption on each side, 3 pixels in from
    // the right frame and 2 below the top frame. The point is its centre. With width 120, frame 4
    // and caption 16, size is 12, so the point is (120 − 4 − 3 − 6, 4 + 2 + 6) = (107, 12).
    return {Window->Width() - f - 3 - size / 2, f + 2 + size / 2};
}

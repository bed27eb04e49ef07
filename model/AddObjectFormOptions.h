#pragma once
// The appearance of the add-object dialog, kept per main control: list style,
// images, placement and size. The options outlive the dialog, which is made
// afresh each time it is shown; a change reaches an open dialog through
// OnChange, and the dialog's size flows back into Width and Height.
#include "platform/core/Persistent.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

class TComponent;
class TCustomImageList;
class TvnQueryBuilder;

// The dialog's size limits: at least 294 x 342 pixels, no maximum.
class TvnAddObjectSizeConstraints : public TSizeConstraints {
    VN_CLASS(TvnAddObjectSizeConstraints, TSizeConstraints)

public:
    static constexpr int DefaultMinWidth = 294;
    static constexpr int DefaultMinHeight = 342;

    explicit TvnAddObjectSizeConstraints(TControl* control = nullptr);
};

class TvnAddObjectFormOptions : public TPersistent {
    VN_CLASS(TvnAddObjectFormOptions, TPersistent)

public:
    // Watcher, when given, is told about the image lists assigned here so that
    // it can clear them (SetImageList... with null) when they are freed.
    explicit TvnAddObjectFormOptions(TvnQueryBuilder* AQueryBuilder, TComponent* Watcher = nullptr);
    void Destroy() override;

    // Copies the other options through the setters; anything else is refused
    // as TPersistent refuses it.
    void Assign(const TPersistent* Source) override;

    TViewStyle ListViewStyle() const { return FListViewStyle; }
    void SetListViewStyle(TViewStyle Value);
    TCustomImageList* ImageListSmall() const { return FImageListSmall; }
    void SetImageListSmall(TCustomImageList* Value);
    TCustomImageList* ImageListLarge() const { return FImageListLarge; }
    void SetImageListLarge(TCustomImageList* Value);
    int ImageIndexTables() const { return FImageIndexTables; }
    void SetImageIndexTables(int Value);
    int ImageIndexViews() const { return FImageIndexViews; }
    void SetImageIndexViews(int Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value);
    TvnAddObjectSizeConstraints* Constraints() const { return FConstraints; }
    // Copies Value into the owned constraints.
    void SetConstraints(const TSizeConstraints* Value);
    // The stored size while the control is designed or no dialog exists, the
    // dialog's outer size otherwise.
    int Width() const;
    void SetWidth(int Value);
    int Height() const;
    void SetHeight(int Value);
    // The size last given to the options, which the dialog takes when the
    // options change while it is open.
    int StoredWidth() const { return FWidth; }
    int StoredHeight() const { return FHeight; }

    // The control whose dialog these options describe.
    TvnQueryBuilder* QueryBuilder = nullptr;
    // The dialog while it exists; it sets and clears this itself.
    TCustomForm* Form = nullptr;
    // Runs after any property took a new value.
    TNotifyHandler OnChange;

private:
    void Changed();
    void Watch(TCustomImageList* ImageList);
    bool SizeFollowsForm() const;
    TComponent* FWatcher = nullptr;
    TViewStyle FListViewStyle = vsList;
    TCustomImageList* FImageListSmall = nullptr;
    TCustomImageList* FImageListLarge = nullptr;
    int FImageIndexTables = -1;
    int FImageIndexViews = -1;
    TPosition FPosition = poMainFormCenter;
    TvnAddObjectSizeConstraints* FConstraints = nullptr;
    int FWidth = TvnAddObjectSizeConstraints::DefaultMinWidth;
    int FHeight = TvnAddObjectSizeConstraints::DefaultMinHeight;
};

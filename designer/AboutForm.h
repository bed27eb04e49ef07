#pragma once
// The about dialog: the library's name, version and edition, and links to its
// web pages, which open in the desktop's browser.
#include "platform/ui/Forms.h"

class TButton;
class TImage;
class TLabel;

class TfVnQBAboutForm : public TForm {
    VN_CLASS(TfVnQBAboutForm, TForm)

public:
    explicit TfVnQBAboutForm(TComponent* AOwner);
    void AfterConstruction() override;

    TImage* imgLogo = nullptr;
    TLabel* lbTitle = nullptr;
    TLabel* lbNotice = nullptr;
    TLabel* lbVersion = nullptr;
    TLabel* lbEdition = nullptr;
    TLabel* lbHomePage = nullptr;
    TLabel* lbDocumentation = nullptr;
    // The edition's own page, shown once the edition is known.
    TLabel* lbEditionPage = nullptr;
    TButton* btClose = nullptr;

protected:
    // Fills the version and edition and shows the edition's link.
    void DoShow() override;

private:
    TLabel* MakeLabel(int Top, const std::string& Text);
    TLabel* MakeLink(int Top, const std::string& Address);
    void DrawLogo();
};

// Shows the about dialog modally, owned by AOwner, frees it and returns how
// it was closed.
TModalResult ShowAboutForm(TComponent* AOwner);

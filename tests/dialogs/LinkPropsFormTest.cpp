// The link properties dialog, reached through a link's EditProps with the
// user's part played through the modal-loop hook, over the sample database in
// SQLite and in PostgreSQL (when the test cluster runs).
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "PropertiesDialogUser.h"
#include "ast/Statements.h"
#include "dialogs/LinkPropsForm.h"
#include "dialogs/PropertiesFormsRegistration.h"
#include "metadata/EventMetadataProvider.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "platform/core/Strings.h"
#include "platform/ui/Grab.h"
#include "tests/model/DatabaseModelFixture.h"

namespace {

// A single equality between two bare columns under INNER JOIN, which opens in the simple form; the
// link belongs to FROM item 1, customers.
const char* const OrdersOfCustomers = "SELECT * FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id";

// Copies the list's strings by index, in order, so that a failed comparison prints the whole list.
std::vector<std::string> Lines(const TStrings* List) {
    std::vector<std::string> lines;
    for (int i = 0; i < List->Count(); ++i) lines.push_back(List->Strings(i));
    return lines;
}

class LinkPropsFormTest : public DatabaseModelTest {
protected:
    void SetUp() override {
        DatabaseModelTest::SetUp();
        RegisterPropertiesForms();
    }

    // Link Join of FROM item Item of the first union member.
    TvnLink* LinkOf(int Item, int Join = 0) const {
        // A missing link is recorded as a failure, but the null pointer is still returned to the
        // caller.
        TvnLink* link = Member(0)->FromClause->GetItems(Item)->GetJoins(Join);
        EXPECT_NE(link, nullptr);
        return link;
    }
    // The join kind object's address is returned; the tests compare addresses to show the kind was
    // kept and not rebuilt.
    TSQLJoinKind* JoinKindOf(int Item) const { return Member(0)->FromClause->GetItems(Item)->GetJoinKind(); }

    PropertiesDialogRun Edit(TvnLink* Link, const std::function<void(TvnLinkPropsForm& Dialog, int Pass)>& User) {
        return EditPropsAs<TvnLinkPropsForm>(Link, User);
    }
    // Acts once in the dialog, then presses OK.
    PropertiesDialogRun EditAndConfirm(TvnLink* Link, const std::function<void(TvnLinkPropsForm& Dialog)>& User) {
        return Edit(Link, [&](TvnLinkPropsForm& dialog, int pass) {
            // Later passes come only after a refused OK; they leave the dialog untouched.
            if (pass > 0) return;
            User(dialog);
            dialog.BitBtn1->Click();
        });
    }
};

// What the dialog shows for a link, and in which of its two forms.
TEST_P(LinkPropsFormTest, ShowsTheLinkInTheSimpleOrTheExpressionForm) {
    struct Case {
        const char* Name;
        const char* SQL;
        int Join;
        bool Simple;
        const char* Shown;  // the operator in the simple form, the condition in the expression form
        const char* LeftObject;
        const char* RightObject;
        bool AllFromLeft, AllFromRight;
    };
    // Join selects among the item's links: with "… AND c.city = 'Berlin'" the ON condition gives
    // two links, and link 1, the constant part, opens in the expression form. A side with
    // arithmetic also forces that form. The boxes follow the join kind: LEFT ticks left, RIGHT
    // ticks right, FULL ticks both, INNER ticks neither. The shown condition is the dialog's own
    // text, without blanks.
    const Case cases[] = {
            {"two columns", OrdersOfCustomers, 0, true, "=", "o", "c", false, false},
            {"in brackets", "SELECT * FROM orders o LEFT OUTER JOIN customers c ON ((o.customer_id >= c.customer_id))",
             0, true, ">=", "o", "c", true, false},
            {"without aliases",
             "SELECT * FROM orders RIGHT JOIN customers ON orders.customer_id = customers.customer_id", 0, true, "=",
             "orders", "customers", false, true},
            {"a column and a constant",
             "SELECT * FROM orders o FULL JOIN customers c ON o.customer_id = c.customer_id AND c.city = 'Berlin'", 1,
             false, "c.city='Berlin'", "o", "c", true, true},
            {"arithmetic on one side",
             "SELECT * FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id + 1", 0, false,
             "o.customer_id=c.customer_id+1", "o", "c", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.SQL);
        // Links hang on item 1, the right-hand side of the join.
        const PropertiesDialogRun run = Edit(LinkOf(1, c.Join), [&](TvnLinkPropsForm& dialog, int) {
            EXPECT_EQ(dialog.Caption(), "Link Properties");
            EXPECT_EQ(dialog.pSimple->Visible(), c.Simple);
            EXPECT_EQ(dialog.pExpression->Visible(), !c.Simple);
            EXPECT_EQ(dialog.eLeftObj->Text(), c.LeftObject);
            EXPECT_EQ(dialog.eRightObj->Text(), c.RightObject);
            EXPECT_EQ(dialog.cbAllFromLeft->Checked(), c.AllFromLeft);
            EXPECT_EQ(dialog.cbAllFromRight->Checked(), c.AllFromRight);
            if (c.Simple) {
                EXPECT_EQ(dialog.cbOperator->Text(), c.Shown);
                EXPECT_EQ(dialog.eLeftCol->Text(), "customer_id");
                EXPECT_EQ(dialog.eRightCol->Text(), "customer_id");
                // The order matters: "<>" is item 5, the one the bracket test picks by index.
                EXPECT_EQ(Lines(dialog.cbOperator->Items()),
                          (std::vector<std::string>{"=", ">", ">=", "<", "<=", "<>"}));
                EXPECT_EQ(dialog.ActiveControl(), dialog.cbOperator);
            } else {
                EXPECT_EQ(dialog.eExpression->Text(), c.Shown);
                EXPECT_EQ(dialog.ActiveControl(), dialog.eExpression);
            }
            // Both forms open at the minimum height; the two object panels
            // share the width, and the operator stands between the columns.
            EXPECT_EQ(dialog.Height(), 200);
            EXPECT_EQ(dialog.Width(), 360);
            // With the client 8 narrower than the window, as in the resize test, 352 is shared as
            // 176 + 176; the left column is 176 − 32 = 144, the operator starts there, and the
            // right column gets 352 − 144 − 65 = 143.
            EXPECT_EQ(dialog.pLeftObj->Width(), 176);
            EXPECT_EQ(dialog.pRightObj->Width(), 176);
            if (c.Simple) {
                EXPECT_EQ(dialog.pLeftCol->Width(), 144);
                EXPECT_EQ(dialog.pOperator->Left(), 144);
                EXPECT_EQ(dialog.pRightCol->Width(), 143);
            }
        });
        EXPECT_EQ(run.Passes, 1);
        EXPECT_TRUE(run.Errors.empty());
    }
}

// The two boxes choose the join kind of the item that owns the link; between
// outer kinds the word OUTER stays as written.
TEST_P(LinkPropsFormTest, TheBoxesChooseTheJoinKind) {
    struct Case {
        const char* Join;
        bool AllFromLeft, AllFromRight;
        const char* NewJoin;
    };
    // From LEFT OUTER, unticking both boxes gives INNER JOIN; from kinds written without OUTER,
    // the new kind is written without it too.
    const Case cases[] = {
            {"INNER JOIN", true, false, "LEFT JOIN"},           {"INNER JOIN", false, true, "RIGHT JOIN"},
            {"LEFT OUTER JOIN", true, true, "FULL OUTER JOIN"}, {"LEFT OUTER JOIN", false, true, "RIGHT OUTER JOIN"},
            {"LEFT OUTER JOIN", false, false, "INNER JOIN"},    {"FULL JOIN", true, false, "LEFT JOIN"},
    };
    for (const Case& c : cases) {
        // The FROM text and the ON text are split so the expected statement reuses the same ON
        // part.
        const std::string from = std::string("SELECT * FROM orders o ") + c.Join + " customers c";
        const std::string on = " ON o.customer_id = c.customer_id";
        SCOPED_TRACE(from + " becomes " + c.NewJoin);
        Load(from + on);
        EditAndConfirm(LinkOf(1), [&](TvnLinkPropsForm& dialog) {
            dialog.cbAllFromLeft->SetChecked(c.AllFromLeft);
            dialog.cbAllFromRight->SetChecked(c.AllFromRight);
        });
        EXPECT_EQ(FromPart(Generated()),
                  FromPart(Parsed(std::string("SELECT * FROM orders o ") + c.NewJoin + " customers c" + on)));
    }
}

TEST_P(LinkPropsFormTest, OkWithTheBoxesAsTheyWereKeepsTheJoinKind) {
    for (const char* join : {"INNER JOIN", "LEFT OUTER JOIN", "FULL JOIN"}) {
        SCOPED_TRACE(join);
        Load(std::string("SELECT * FROM orders o ") + join + " customers c ON o.customer_id = c.customer_id");
        // The address of the kind, together with the text below, shows OK with untouched boxes
        // replaced nothing.
        TSQLJoinKind* before = JoinKindOf(1);
        const std::string sql = Generated();
        EditAndConfirm(LinkOf(1), [](TvnLinkPropsForm&) {});
        EXPECT_EQ(JoinKindOf(1), before);
        EXPECT_EQ(Generated(), sql);
    }
}

// Only the dialect's comparison operators (and the one the comparison was
// read with) go into the condition; any other text is refused with a message
// and the dialog stays open.
TEST_P(LinkPropsFormTest, TheSimpleFormAcceptsOnlyComparisonOperators) {
    struct Case {
        const char* Name;
        const char* Loaded;  // the comparison's operator as read
        const char* Typed;
        const char* Result;  // the operator written back; null: refused
    };
    // A loaded "!=" is accepted when typed back although the list does not offer it. Typed text is
    // trimmed first, so " <= " becomes "<=", and the refusal message quotes the trimmed text.
    const Case cases[] = {
            {"picked from the list", "=", "<>", "<>"},
            {"typed with blanks", "=", " <= ", "<="},
            {"an operator the dialect does not offer", "=", "!=", nullptr},
            {"the operator the comparison had", "!=", "!=", "!="},
            {"no operator at all", "=", "=1 OR 1", nullptr},
            {"an attempt to add SQL", "=", "= c.customer_id; DELETE FROM orders; --", nullptr},
            {"nothing", "=", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string before = std::string("SELECT * FROM orders o INNER JOIN customers c ON o.customer_id ") +
                                   c.Loaded + " c.customer_id";
        Load(before);
        bool openAfterRefusal = false;
        const PropertiesDialogRun run = Edit(LinkOf(1), [&](TvnLinkPropsForm& dialog, int pass) {
            if (pass == 0) {
                dialog.cbOperator->SetText(c.Typed);
                dialog.BitBtn1->Click();
            } else {
                // The second pass checks the dialog is still open, with no modal result, and still
                // shows the refused text.
                openAfterRefusal = dialog.ModalResult() == mrNone && dialog.cbOperator->Text() == c.Typed;
            }
        });
        if (c.Result) {
            EXPECT_EQ(run.Passes, 1);
            EXPECT_TRUE(run.Errors.empty());
            EXPECT_EQ(FromPart(Generated()),
                      FromPart(Parsed(std::string("SELECT * FROM orders o INNER JOIN customers c ON o.customer_id ") +
                                      c.Result + " c.customer_id")));
        } else {
            // The refused OK costs one more pass of the dialog.
            EXPECT_EQ(run.Passes, 2);
            EXPECT_TRUE(openAfterRefusal);
            EXPECT_EQ(run.Errors, std::vector<std::string>{"Bad comparison operator \"" + Trim(c.Typed) + "\""});
            // After a refusal the FROM part is exactly as loaded.
            EXPECT_EQ(FromPart(Generated()), FromPart(Parsed(before)));
        }
    }
}

TEST_P(LinkPropsFormTest, APickedOperatorKeepsTheBracketsAroundTheComparison) {
    Load("SELECT * FROM orders o INNER JOIN customers c ON ((o.customer_id = c.customer_id))");
    // Index 5 picks "<>"; the brackets around the comparison survive the new operator.
    EditAndConfirm(LinkOf(1), [](TvnLinkPropsForm& dialog) { dialog.cbOperator->SetItemIndex(5); });
    EXPECT_EQ(FromPart(Generated()),
              FromPart(Parsed("SELECT * FROM orders o INNER JOIN customers c ON ((o.customer_id <> c.customer_id))")));
}

// The expression form replaces the condition by the text, bound to the
// datasources of the link's SELECT; a sub-query in it becomes one of the
// link's sub-queries.
TEST_P(LinkPropsFormTest, TheExpressionFormReplacesTheCondition) {
    struct Case {
        const char* Typed;
        const char* On;  // the item's whole ON condition afterwards
        int SubQueries;
    };
    // Only link 1, the "c.city = 'Berlin'" part, is replaced; link 0 stays. An OR text is
    // bracketed when it is joined to link 0 with AND, and a typed sub-query adds one entry to the
    // link's SubQueryProxies.
    const char* const inSubQuery = "c.customer_id IN (SELECT customer_id FROM orders WHERE ship_city = 'Rome')";
    for (const Case& c : {Case{"c.city = 'Paris' OR c.country = 'France'",
                               "o.customer_id = c.customer_id AND (c.city = 'Paris' OR c.country = 'France')", 0},
                          Case{inSubQuery,
                               "o.customer_id = c.customer_id AND c.customer_id IN (SELECT customer_id FROM orders "
                               "WHERE ship_city = 'Rome')",
                               1}}) {
        SCOPED_TRACE(c.Typed);
        Load("SELECT * FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id AND c.city = 'Berlin'");
        TvnLink* remainder = LinkOf(1, 1);
        EditAndConfirm(remainder, [&](TvnLinkPropsForm& dialog) { dialog.eExpression->SetText(c.Typed); });
        EXPECT_EQ(FromPart(Generated()),
                  FromPart(Parsed(std::string("SELECT * FROM orders o INNER JOIN customers c ON ") + c.On)));
        EXPECT_EQ(static_cast<int>(remainder->SubQueryProxies.size()), c.SubQueries);
    }
    // The new condition's names are bound: renaming the datasource renames
    // them, but not the column of the sub-query's own table.
    static_cast<TvnDatasource*>(Member(0)->FromClause->GetItems(1))->SetAlias("k");
    EXPECT_EQ(FromPart(Generated()),
              FromPart(Parsed("SELECT * FROM orders o INNER JOIN customers k ON o.customer_id = k.customer_id AND "
                              "k.customer_id IN (SELECT customer_id FROM orders WHERE ship_city = 'Rome')")));
}

TEST_P(LinkPropsFormTest, OkWithTheExpressionUnchangedKeepsTheCondition) {
    Load("SELECT * FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id + 1");
    TvnLink* link = LinkOf(1);
    // The expression's address shows that OK with the text unchanged keeps the parsed condition
    // and does not parse it again.
    TSQLExpressionItem* before = link->GetLinkExpression();
    const std::string sql = Generated();
    EditAndConfirm(link, [](TvnLinkPropsForm&) {});
    EXPECT_EQ(link->GetLinkExpression(), before);
    EXPECT_EQ(Generated(), sql);
}

// A text that is no condition is refused with the parser's message; the
// dialog stays open with the text as typed, and the corrected text is taken.
TEST_P(LinkPropsFormTest, AConditionThatDoesNotParseKeepsTheDialogOpen) {
    const std::string before = "SELECT * FROM orders o LEFT JOIN customers c ON o.customer_id = c.customer_id + 1";
    // The bad texts include an empty one and one with an unmatched bracket; each is tried both
    // corrected and cancelled.
    for (const char* bad : {"o.customer_id = ", "o.customer_id = c.customer_id)", "", "> 5"}) {
        for (bool correct : {true, false}) {
            SCOPED_TRACE(std::string(bad) + (correct ? ", then corrected" : ", then cancelled"));
            Load(before);
            std::string shownAgain;
            const PropertiesDialogRun run = Edit(LinkOf(1), [&](TvnLinkPropsForm& dialog, int pass) {
                if (pass == 0) {
                    // Ticking the right box on a LEFT join asks for FULL; this is seen only when a
                    // corrected text is taken, and dropped on cancel.
                    dialog.cbAllFromRight->SetChecked(true);
                    dialog.eExpression->SetText(bad);
                    dialog.BitBtn1->Click();
                    return;
                }
                // Records the text shown on the second pass; when not correcting, the pass returns
                // without pressing anything.
                shownAgain = dialog.eExpression->Text();
                if (correct) {
                    dialog.eExpression->SetText("o.customer_id = c.customer_id - 1");
                    dialog.BitBtn1->Click();
                }
            });
            EXPECT_EQ(run.Passes, 2);
            EXPECT_EQ(shownAgain, bad);
            // Every bad text gives the same single message.
            EXPECT_EQ(run.Errors, std::vector<std::string>{"Bad logical expression"});
            EXPECT_EQ(FromPart(Generated()),
                      FromPart(Parsed(correct ? "SELECT * FROM orders o FULL JOIN customers c ON o.customer_id = "
                                                "c.customer_id - 1"
                                              : before)));
        }
    }
}

// The new condition's sub-query asks the metadata provider for its columns
// after OK; when that fails, the error reaches the caller of EditProps and
// the link keeps its condition and its join kind.
TEST_P(LinkPropsFormTest, AnErrorWhileDescribingTheNewConditionChangesNothing) {
    // A condition with arithmetic, so the link is in the expression form and its text can be
    // replaced.
    Load("SELECT * FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id + 1");
    TvnLink* link = LinkOf(1);
    TSQLExpressionItem* condition = link->GetLinkExpression();
    TSQLJoinKind* kind = JoinKindOf(1);
    const std::string before = Generated();
    // This provider throws on every call to describe a statement; it is installed only during the
    // dialog, after Load has used the provider set up by the fixture.
    auto* failing = TvnEventMetadataProvider::Create(Builder);
    failing->OnGetSQLFieldNames = [](TvnBaseMetadataProvider*, const std::string&, TStrings*) {
        throw Exception("The database went away");
    };
    try {
        EditAndConfirm(link, [&](TvnLinkPropsForm& dialog) {
            dialog.cbAllFromLeft->SetChecked(true);
            dialog.eExpression->SetText("o.customer_id IN (SELECT customer_id FROM customers)");
            Builder->SetMetadataProvider(failing);
        });
        // Reached only if EditProps returned without passing the error on.
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "The database went away");
    }
    // Neither the condition, nor the join kind asked for by the ticked left box, nor the text may
    // change.
    EXPECT_EQ(link->GetLinkExpression(), condition);
    EXPECT_EQ(JoinKindOf(1), kind);
    EXPECT_EQ(Generated(), before);
}

// Whatever was changed in the dialog, leaving it without OK changes nothing.
TEST_P(LinkPropsFormTest, LeavingWithoutOkChangesNothing) {
    enum class Leave { Cancel, Esc, CloseBox };
    // One statement opens in the simple form and one in the expression form; the controls of both
    // forms are changed in each, whichever is visible.
    for (const char* sql : {"SELECT * FROM orders o LEFT JOIN customers c ON o.customer_id = c.customer_id",
                            "SELECT * FROM orders o LEFT JOIN customers c ON o.customer_id = c.customer_id + 1"}) {
        for (Leave leave : {Leave::Cancel, Leave::Esc, Leave::CloseBox}) {
            SCOPED_TRACE(std::string(sql) + ", left by " + std::to_string(static_cast<int>(leave)));
            Load(sql);
            TvnLink* link = LinkOf(1);
            TSQLExpressionItem* condition = link->GetLinkExpression();
            TSQLJoinKind* kind = JoinKindOf(1);
            const std::string before = Generated();
            const PropertiesDialogRun run = Edit(link, [&](TvnLinkPropsForm& dialog, int) {
                dialog.cbAllFromLeft->SetChecked(false);
                dialog.cbAllFromRight->SetChecked(true);
                dialog.cbOperator->SetText("<");
                dialog.eExpression->SetText("o.customer_id > 0");
                switch (leave) {
                    case Leave::Cancel:
                        dialog.BitBtn2->Click();
                        break;
                    case Leave::Esc:
                        // DialogKey reports that the dialog handled the key.
                        EXPECT_TRUE(dialog.DialogKey(0x1B));
                        break;
                    case Leave::CloseBox:
                        dialog.Close();
                        break;
                }
                // Each of the three ways leaves the dialog with mrCancel.
                EXPECT_EQ(dialog.ModalResult(), mrCancel);
            });
            EXPECT_EQ(run.Passes, 1);
            EXPECT_TRUE(run.Errors.empty());
            EXPECT_EQ(link->GetLinkExpression(), condition);
            EXPECT_EQ(JoinKindOf(1), kind);
            EXPECT_EQ(Generated(), before);
        }
    }
}

// A wider dialog gives both objects the same width and keeps the operator
// box centred between the two column boxes, which take the rest.
TEST_P(LinkPropsFormTest, ResizingSharesTheWidth) {
    Load(OrdersOfCustomers);
    Edit(LinkOf(1), [](TvnLinkPropsForm& dialog, int) {
        // Window width 521 gives a client of 513, split 256 + 257, with the odd pixel on the
        // right. The left column is 256 − 32 = 224, the operator starts at 224, and the right
        // column takes 513 − 224 − 65 = 224.
        dialog.SetWidth(521);
        ASSERT_EQ(dialog.ClientWidth(), 513);
        EXPECT_EQ(dialog.pLeftObj->Width(), 256);
        EXPECT_EQ(dialog.pRightObj->Width(), 257);
        EXPECT_EQ(dialog.pLeftCol->Width(), 256 - 32);
        EXPECT_EQ(dialog.pOperator->Left(), 256 - 32);
        EXPECT_EQ(dialog.pRightCol->Width(), 513 - 224 - 65);
        // The edits grow with their panels.
        EXPECT_EQ(dialog.eLeftObj->Width(), 256 - 8);
        // The edits keep fixed margins inside their panels: 8 in the object edits, 9 in the right
        // column's.
        EXPECT_EQ(dialog.eRightCol->Width(), 224 - 9);
    });
}

// The picture of the dialog as the user sees it, in both forms.
TEST_P(LinkPropsFormTest, GrabsTheDialog) {
    struct Case {
        const char* Form;
        int Join;
    };
    // Link 0 of the same statement opens in the simple form and link 1 in the expression form;
    // both pictures match the 360 × 200 size the dialog opens at.
    for (const Case& c : {Case{"simple", 0}, Case{"expression", 1}}) {
        SCOPED_TRACE(c.Form);
        const std::filesystem::path picture = std::filesystem::temp_directory_path() /
                                              (std::string("link-props-") + c.Form + "-" + GetParam() + ".png");
        // Each picture file, named by form and database, is deleted first so a stale image cannot
        // pass.
        std::filesystem::remove(picture);
        Load("SELECT * FROM orders o LEFT OUTER JOIN customers c ON o.customer_id = c.customer_id AND c.city = "
             "'Berlin'");
        Edit(LinkOf(1, c.Join), [&](TvnLinkPropsForm& dialog, int) { SaveControlPicture(&dialog, picture.string()); });
        QImage image(QString::fromStdString(picture.string()));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 360);
        EXPECT_EQ(image.height(), 200);
    }
}

// Each test runs once per parameter; the parameter string names the instance and goes into the
// picture names.
INSTANTIATE_TEST_SUITE_P(Databases, LinkPropsFormTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

/*
 * Builds the Versus panel's objects and wires them to their handlers. BuildVersusPanel makes one
 * backdrop and title, then three sibling nodes that share the same origin; only the choices face
 * starts active, and the panel itself starts inactive. Builder gives buttons and text depths above
 * the backdrop's. The VersusPage component on the panel receives pointers to the faces, labels and
 * address field it works with. Buttons name their handler as a string, aimed at either the page or
 * the menu, so each name has to match an operation of its target.
 */
#include "content/menus/VersusPanel.h"

#include "content/match/UiKit.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/TextField.h"
#include "players/NetworkLobby.h"

#include <string>

namespace hf::content::menus {
namespace {
using namespace ui;

constexpr Color kTitle{1, 0.58f, 0.12f, 1};
constexpr Color kChoice{0.7f, 0.2f, 0.25f, 0.95f};
constexpr Color kQuiet{0.12f, 0.14f, 0.22f, 0.92f};
constexpr Color kText{0.92f, 0.94f, 1, 1};
constexpr Color kStatus{1, 0.82f, 0.35f, 1};
constexpr Color kAddress{1, 1, 1, 1};

// The panel's grid, in units of the virtual screen, from its centre.
struct VersusPanelLayout {
    Vec2 size{620, 470};
    float titleY = 190;
    Vec2 choiceSize{420, 56};
    float firstChoiceY = 115, choiceStep = 70;
    float messageY = -100;  // the line under the choices (and the status lines of the other faces)
    Vec2 backSize{200, 50};
    float backY = -200;
    float promptY = 125;
    float fieldY = 65;
    Vec2 fieldSize{400, 56};
    Vec2 joinSize{150, 56};
    float hintY = 10;
    // The characters of a name or an address, with a port: what the address field takes, in the
    // order a gamepad steps through them.
    const char32_t* addressCharacters = U"0123456789.:abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::size_t addressLength = 64;
};
constexpr VersusPanelLayout kLayout;

struct Builder {
    int depth;

    // Relies on MakeButton giving the button an Image and a child named "Text" with a Label. The
    // caption starts empty and is set through `key` instead. With the backdrop at depth 10, the
    // button and its image sit at 11 and the label at 12.
    Button& PanelButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const char* key, Behaviour* target,
                        const std::string& operation, Color color) {
        Button& b = MakeButton(&parent, name, at, size, "", target, operation, color);
        b.depth = depth + 1;
        b.gameObject()->GetComponent<Image>()->depth = depth + 1;
        auto* label = b.gameObject()->FindChild("Text")->GetComponent<Label>();
        label->SetKey(key);
        label->depth = depth + 2;
        return b;
    }

    // A null `key` leaves the line empty, as for the message, status and address lines.
    Label& Line(GameObject& parent, const std::string& name, float y, const char* key, float size, Color color, bool bold = false) {
        Label& l = MakeLabel(&parent, name, {0, y}, "", size, color, bold);
        if (key) l.SetKey(key);
        l.depth = depth + 2;
        return l;
    }
};
}  // namespace

VersusPage& BuildVersusPanel(GameObject& parent, MainMenuScript& menu, int depth) {
    const VersusPanelLayout& L = kLayout;
    GameObject& panel = Node(&parent, "VersusPanel", {0, -85});
    auto* page = panel.AddComponent<VersusPage>();
    page->lobby = std::make_shared<NetworkLobby>();
    Builder b{depth};
    MakePanel(&panel, "Back", {0, 0}, L.size, {0.03f, 0.05f, 0.11f, 0.85f}).depth = depth;
    b.Line(panel, "Title", L.titleY, "Versus.Title", 30, kTitle, true);

    GameObject& choices = Node(&panel, "VersusChoices");
    // The rows step down by 70: computer at 115, host at 45, join at -25, with the message line
    // below them at -100. `y` is lowered inside the calls, so their order sets the rows and an
    // added choice pushes the later ones down.
    float y = L.firstChoiceY;
    Button& computer = b.PanelButton(choices, "VersusComputer", {0, y}, L.choiceSize, "VersusPanel.Computer", &menu,
                                     "OnVersusComputerClicked", kChoice);
    b.PanelButton(choices, "VersusHost", {0, y -= L.choiceStep}, L.choiceSize, "VersusPanel.Host", page, "OnHostClicked", kChoice);
    b.PanelButton(choices, "VersusJoin", {0, y -= L.choiceStep}, L.choiceSize, "VersusPanel.Join", page, "OnJoinClicked", kChoice);
    page->choicesMessage = &b.Line(choices, "Message", L.messageY, nullptr, 22, kStatus);
    Button& back = b.PanelButton(choices, "VersusBack", {0, L.backY}, L.backSize, "Menu.Back", &menu, "OnVersusBackClicked", kQuiet);
    auto* choicesScope = choices.AddComponent<FocusScope>();
    choicesScope->firstFocus = &computer;
    choicesScope->backButton = &back;
    page->choicesFace = &choices;
    page->choicesScope = choicesScope;

    GameObject& hosting = Node(&panel, "VersusHosting");
    b.Line(hosting, "Give", L.promptY, "VersusPanel.GiveAddress", 24, kText);
    page->hostAddresses = &b.Line(hosting, "Addresses", L.fieldY - 10, nullptr, 36, kAddress, true);
    page->hostStatus = &b.Line(hosting, "Status", L.messageY, nullptr, 24, kStatus);
    Button& cancel = b.PanelButton(hosting, "HostCancel", {0, L.backY}, L.backSize, "Menu.Cancel", page, "OnFaceBack", kQuiet);
    page->hostCancelLabel = cancel.gameObject()->FindChild("Text")->GetComponent<Label>();
    auto* hostingScope = hosting.AddComponent<FocusScope>();
    // Cancel is the only button on this face, so the scope gets a back button but no first focus.
    hostingScope->backButton = &cancel;
    hosting.SetActive(false);
    page->hostingFace = &hosting;

    GameObject& joining = Node(&panel, "VersusJoining");
    b.Line(joining, "Prompt", L.promptY, "VersusPanel.Address", 24, kText);
    // Centres the field and its button as one row with a gap of 10: widths of 400 and 150 give x =
    // -80 and 205, so the field spans -280 to 120 and the button 130 to 280.
    const float fieldX = -(L.joinSize.x + 10) / 2, joinX = (L.fieldSize.x + 10) / 2;
    auto* field = Node(&joining, "JoinAddress", {fieldX, L.fieldY}).AddComponent<TextField>();
    field->size = L.fieldSize;
    field->depth = depth + 1;
    field->fontSize = 30;
    field->maxLength = L.addressLength;
    field->allowed = L.addressCharacters;
    // Submitting from the field and pressing the button beside it run the same page operation.
    field->target = page;
    field->operation = "OnJoinSubmit";
    b.PanelButton(joining, "JoinGo", {joinX, L.fieldY}, L.joinSize, "VersusPanel.Join", page, "OnJoinSubmit", kChoice);
    b.Line(joining, "Hint", L.hintY, "VersusPanel.FieldHint", 18, {0.7f, 0.74f, 0.85f, 1});
    page->joinStatus = &b.Line(joining, "Status", L.messageY, nullptr, 22, kStatus);
    Button& joinBack = b.PanelButton(joining, "JoinBack", {0, L.backY}, L.backSize, "Menu.Back", page, "OnFaceBack", kQuiet);
    auto* joiningScope = joining.AddComponent<FocusScope>();
    joiningScope->firstFocus = field;
    joiningScope->backButton = &joinBack;
    joining.SetActive(false);
    page->addressField = field;
    page->joiningFace = &joining;
    page->joiningScope = joiningScope;

    // The choices face is left active under the inactive panel, while the other two are inactive
    // in their own right.
    panel.SetActive(false);
    return *page;
}

}  // namespace hf::content::menus

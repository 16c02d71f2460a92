/*
 * Builds the main menu window, fills it from a course's menu.cfg and passes the learner's clicks
 * to the listener. The constructor creates and connects the controls; Init then reads the
 * settings, sets up pictures and buttons from them and brings the progress into the course tree;
 * Showme shows or hides the menu and refreshes it when needed. Settings are read in separate
 * ConfigStep calls, so a bad entry costs a message and the rest goes on. The key readers work only
 * while m_config points to Init's local table.
 */
#include "host/menu/frmMenu.h"

#include "core/Guard.h"
#include "core/Text.h"
#include "host/menu/ConfigValue.h"
#include "host/startup/SetFontCharset.h"
#include "host/startup/modMain.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Utf8Path.h"

#include <string_view>
#include <utility>

namespace host {

namespace {

constexpr std::int32_t kPathFileAccessError = 75;

// A name that, put after folder, climbs out of it (a ".." part) or stands on its own (a drive, or a root
// when the folder is empty). Either separator counts, as course files are written on either system.
bool LeavesTheFolder(std::string_view folder, std::string_view name) {
    // A drive is refused whatever the folder is, with or without a separator after it: both
    // "C:\a.bmp" and "C:a.bmp".
    if (name.size() >= 2 && name[1] == ':')
        return true;
    // After a folder, a leading separator only continues the path, so it is refused just for an
    // empty folder, where it would mean the root.
    if (folder.empty() && !name.empty() && (name.front() == '/' || name.front() == '\\'))
        return true;
    size_t start = 0;
    // Compares whole parts: "a/../b" is refused at its second part, while "a..b" passes. The last
    // part ends at size(), which sets start to size() + 1 and ends the loop; a trailing separator
    // leaves start at size(), where substr still gives an empty part.
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

constexpr int kMenuWidth = 640;
constexpr int kMenuHeight = 480;
constexpr int kExitTimerInterval = 10;
constexpr int kCursorCheckInterval = 800;
constexpr platform::Colour kMessageColour = platform::RGB(130, 44, 5);
constexpr platform::Colour kWhite = 0xFFFFFF;

constexpr std::string_view kConfigError = "Main menu configuration error.";
constexpr std::string_view kStartUpMessage = "Click on the Tutorial tab for a "
                                             "brief tour of Zarvent."
                                             "\r\n\r\n"
                                             "Units are numbered for the "
                                             "complete Zarvent "
                                             "series."
                                             "\r\n"
                                             "Click on Language Products to "
                                             "see the full series.";

void Place(platform::Control& control, int left, int top, int width, int height) {
    control.SetLeft(left);
    control.SetTop(top);
    control.SetWidth(width);
    control.SetHeight(height);
}

void MakeCaptionLabel(platform::Label& label, int left, int top, std::string_view caption) {
    label.SetLeft(left);
    label.SetTop(top);
    label.SetAutoSize(true);
    label.SetTransparent(true);
    label.SetFont(platform::Font{"Arial", 11.25f, true, 1});
    label.SetCaption(caption);
}

// Keeps the order of the texts, one text element for each.
core::Variant ToolArray(const std::vector<std::string>& texts) {
    std::vector<core::Variant> elements;
    elements.reserve(texts.size());
    for (const std::string& text : texts)
        elements.push_back(core::Variant::Text(text));
    return core::Variant::Array(1, std::move(elements));
}

} // namespace

// Mouse and keyboard share the same methods: the relays and the keyboard's presses both lead to
// ToolbarClick, TabClick and ExitClick. The handlers capture this, so the object must stay where
// it is. The cursor check uses m_tree only when it ticks, and its timer is switched on in
// CreateControls, once the tree exists.
frmMenu::frmMenu(platform::Platform& ui, platform::FrameWindow& frame, frmMenuEvents& listener)
    : m_ui(ui), m_listener(listener), m_reader(ui),
      m_exitEvents([this](const std::string&) { ExitClick(); }, [this](const std::string&) { ButtonEnter(); },
                   [this](const std::string&) { ButtonLeave(); }),
      m_tabEvents([this](const std::string& name) { TabClick(name); },
                  [this](const std::string&) { ButtonEnter(); },
                  [this](const std::string&) { ButtonLeave(); }),
      m_toolbarEvents([this](const std::string& name) { ToolbarClick(name); },
                      [this](const std::string&) { ButtonEnter(); },
                      [this](const std::string&) { ToolbarButtonLeave(); }),
      m_exitTimerEvents([this] { ExitTimerTick(); }),
      m_cursorCheckEvents([this] { m_tree->CursorCheckTick(); }),
      m_window(ui.CreateSurface(frame, "frmMenu")), m_roseExit(ui.CreatePictureButton(*m_window, "roseExit")),
      m_roseResourceTB(ui.CreatePictureButton(*m_window, "roseResourceTB")),
      m_roseTabs(ui.CreatePictureButton(*m_window, "roseTabs")),
      m_SSUnitTree(ui.CreateTreeView(*m_window, "SSUnitTree")),
      m_SSLessonTree(ui.CreateTreeView(*m_window, "SSLessonTree")),
      m_lblMainMenu(ui.CreateLabel(*m_window, "lblMainMenu")), m_lblLC(ui.CreateLabel(*m_window, "lblLC")),
      m_lblCurrentUser(ui.CreateLabel(*m_window, "lblCurrentUser")),
      m_lblUserName(ui.CreateLabel(*m_window, "lblUserName")),
      m_lblMessage(ui.CreateLabel(*m_window, "lblMessage")),
      m_srHidden(ui.CreateSpeechRecognizer(*m_window, "srHidden")),
      m_tmrExit(ui.CreateTimer("tmrExit", m_exitTimerEvents)),
      m_tmrCursorCheck(ui.CreateTimer("tmrCursorCheck", m_cursorCheckEvents)),
      m_tree(std::make_unique<CourseTree>(ui, *m_window, *m_lblMessage, *m_SSUnitTree, *m_SSLessonTree,
                                          *m_tmrCursorCheck, static_cast<CourseTreeEvents&>(*this))),
      m_keyboard({*m_window, *m_SSUnitTree, *m_SSLessonTree, *m_roseResourceTB, *m_roseTabs, *m_roseExit},
                 *m_tree,
                 {[this](const std::string& name) { ToolbarClick(name); },
                  [this](const std::string& name) { TabClick(name); },
                  [this](const std::string&) { ExitClick(); }}) {
    CreateControls();
    Load();
}

frmMenu::~frmMenu() {
    m_SSUnitTree->SetPicture(nullptr);
    m_SSLessonTree->SetPicture(nullptr);
    // The controls hold plain pointers to the relays and to this object. They are cleared before
    // the members go, so that no event reaches a listener that is being destroyed.
    m_roseExit->SetListener(nullptr);
    m_roseTabs->SetListener(nullptr);
    m_roseResourceTB->SetListener(nullptr);
    m_window->SetListener(nullptr);
}

// Places and sizes here are starting values: Init overwrites them from menu.cfg, and a control
// whose entry is missing or malformed keeps them. The user name label gets no caption from the
// file, unlike the three labels before it.
void frmMenu::CreateControls() {
    m_window->SetPixelSize(kMenuWidth, kMenuHeight);
    m_window->SetListener(this);
    Place(*m_roseExit, 96, 88, 57, 49);
    Place(*m_roseResourceTB, 264, 96, 73, 57);
    Place(*m_roseTabs, 424, 40, 89, 73);
    Place(*m_SSUnitTree, 46, 169, 159, 264);
    Place(*m_SSLessonTree, 256, 169, 256, 264);
    MakeCaptionLabel(*m_lblMainMenu, 32, 32, "Main Menu");
    MakeCaptionLabel(*m_lblLC, 168, 32, "Main Menu");
    MakeCaptionLabel(*m_lblCurrentUser, 248, 16, "Main Menu");
    MakeCaptionLabel(*m_lblUserName, 288, 56, "User name");
    Place(*m_lblMessage, 295, 195, 212, 236);
    m_lblMessage->SetWordWrap(true);
    m_lblMessage->SetTransparent(true);
    m_lblMessage->SetFont(platform::Font{"Times New Roman", 14.25f, false, 1});
    m_lblMessage->SetForeColor(kMessageColour);
    m_tmrExit->SetInterval(kExitTimerInterval);
    // Stays off until ExitClick starts it.
    m_tmrExit->SetEnabled(false);
    m_tmrCursorCheck->SetInterval(kCursorCheckInterval);
    m_tmrCursorCheck->SetEnabled(true);
    m_roseExit->SetListener(&m_exitEvents);
    m_roseTabs->SetListener(&m_tabEvents);
    m_roseResourceTB->SetListener(&m_toolbarEvents);
}

// The recogniser is only kept alive with the menu; nothing it does is read back.
void frmMenu::Load() {
    std::string language = "USEnglish";
    std::string grammar = "navus";
    std::string engine = "ovsus";
    m_srHidden->RecognizerSetup(language, grammar, engine, 2, 0);
    m_srHidden->RecognizerStart(0);
}

// ResourceDir must end with a separator, as file names are appended to it directly. The steps
// depend on their order: settings first, then the picture folder, then all that loads pictures,
// and the progress last. The result tells only whether the final stage ran without an error;
// configuration errors show messages but do not make it false.
bool frmMenu::Init(std::string BmpPath, std::string ResourceDir, const core::Variant& Config) {
    m_tree->ResetSelectionState();

    ConfigTable config;
    m_configFile = ResourceDir + "menu.cfg";
    // If the file cannot be opened, the table stays empty and the steps below that need a key each
    // report it missing.
    ConfigStep([&] { config = m_reader.ReadConfig(m_configFile); });
    m_config = &config;

    // Works on a copy of the tree's present style, so an entry that fails usually keeps the value
    // it had. The tree sees the changes together at SetStyle.
    TreeStyle style = m_tree->Style();
    // Has to run before the description is read, since it sets m_toolbar, and while BmpPath still
    // has its trailing separator, which the manual's path needs.
    ReadSettings(BmpPath, style);
    std::string description;
    ConfigStep([&] { description = m_reader.ReadDefinitionText(ResourceDir + m_toolbar); });

    // LoadPicture puts in the separator itself. With "\" as separator, "pics\" becomes "pics" and
    // "a.bmp" is then looked for as "pics\a.bmp".
    if (!BmpPath.empty() && BmpPath.back() == platform::system::kPathSeparator)
        BmpPath.pop_back();
    m_pictureFolder = BmpPath;

    ConfigStep([&] {
        m_tree->ClearSelection();
        m_SSLessonTree->SetVisible(false);
    });
    ConfigStep([&] {
        // Cleared first, so that a failed load leaves no picture of an earlier course;
        // CallWallpaper takes the null as a sign to try again.
        m_backGroundPicture.reset();
        m_backGroundPicture = LoadPicture(m_BackGround);
        m_window->SetPicture(m_backGroundPicture);
    });
    ConfigStep([&] { style.ButtonPointer = LoadPicture(m_CursorFileName); });
    m_tree->SetStyle(style);

    SetUpExitButton();
    SetUpTabs();
    SetUpResourceToolbar(description);
    LoadTreePicture(*m_SSUnitTree, m_UnitBmp);
    LoadTreePicture(*m_SSLessonTree, m_LessonBmp);
    ConfigStep([&] { m_listener.Progress(0.2f); });
    ReadMessageLabel();
    ConfigStep([&] { m_lblMessage->SetCaption(kStartUpMessage); });
    ConfigStep([&] { m_OpenHelpAtStartUp = Boolean("OpenHelpAtStartUp"); });
    // The table ends with this function, so the pointer must not outlast it. Code that reads
    // settings belongs above this line.
    m_config = nullptr;
    // Comes after the toolbar has loaded its description, because the access keys are worked out
    // from the names of its buttons.
    m_keyboard.NameControls();

    // Errors from here on do not come from menu.cfg, so the message shows the description alone,
    // without the file's name.
    return core::Guard([&] { RunFinalStage(Config); },
                       [&](const core::Error& error) {
                           m_ui.MessageBox(kProgramTitle, error.Description(), platform::MessageButtons::OK,
                                           platform::MessageIcon::None);
                       });
}

// Expects BmpPath with its trailing separator. Apart from the highlight back colour, a target is
// written only after its entry was found and converted, so a failing step leaves it untouched.
void frmMenu::ReadSettings(const std::string& BmpPath, TreeStyle& style) {
    ConfigStep([&] { m_toolbar = Text("toolbar"); });
    ConfigStep([&] { m_CultureTip = core::Variant::Text(Text("CultureTip")); });
    ConfigStep([&] { m_Help = core::Variant::Text(Text("Help")); });
    ConfigStep([&] { m_LearningStrategy = core::Variant::Text(Text("LearningStrategy")); });
    ReadNodeStyle("Unit", m_UnitFont, style.UnitFontSize, style.UnitAttrBold, style.UnitForeRGB);
    ReadNodeStyle("Lesson", m_LessonFont, style.LessonFontSize, style.LessonAttrBold, style.LessonForeRGB);
    ReadNodeStyle("Tool", m_ToolFont, style.ToolFontSize, style.ToolAttrBold, style.ToolForeRGB);
    ConfigStep([&] { style.SelectedForeRGB = Colour("SelectedForeRGB"); });
    ConfigStep([&] { style.SelectedBackRGB = Colour("SelectedBackRGB"); });
    ConfigStep([&] { style.EnteredForeRGB = Colour("EnteredForeRGB"); });
    ConfigStep([&] { style.HiLiteForeRGB = Colour("HiLiteForeRGB"); });
    // A missing highlight back colour is none as well, after its message.
    style.HiLiteBackRGB = platform::kNoColour;
    ConfigStep([&] {
        const std::string& value = Text("HiLiteBackRGB");
        // A value without "RGB" in it, such as "None", means no colour and is no error. A value
        // with it has to parse; if it does not, the message appears and kNoColour stays.
        style.HiLiteBackRGB = core::ContainsNoCase(value, "RGB") ? ParseRGB(value) : platform::kNoColour;
    });
    ConfigStep([&] { m_BackGround = Text("BackGround"); });
    ConfigStep([&] { m_Tutorial = Text("Tutorial"); });
    ConfigStep([&] { m_ProgressReport = Text("ProgressReport"); });
    ConfigStep([&] { m_UserID = Text("UserID"); });
    ConfigStep([&] { m_OVSProds = Text("OVSProds"); });
    ConfigStep([&] { m_ExitMenu = Text("ExitMenu"); });
    ConfigStep([&] { m_UnitBmp = Text("UnitBmp"); });
    ConfigStep([&] { m_LessonBmp = Text("LessonBmp"); });
    ConfigStep([&] { m_UserManual = Text("UserManual"); });
    ConfigStep([&] { m_roseResourceTB->SetToolTipTime(Text("ToolTipDelay")); });
    ReadPosition(*m_SSUnitTree, "SSUnitTree");
    ReadSize(*m_SSUnitTree, "SSUnitTree");
    ReadPosition(*m_SSLessonTree, "SSLessonTree");
    ReadSize(*m_SSLessonTree, "SSLessonTree");
    // The label's own name is the prefix of its keys: "lblLC" reads "lblLC.Left", "lblLC.Font",
    // "lblLC.Caption" and so on.
    for (platform::Label* label : {m_lblMainMenu.get(), m_lblLC.get(), m_lblCurrentUser.get()}) {
        ReadLabel(*label, label->Name());
        ConfigStep([&] { label->SetCaption(Text(label->Name() + ".Caption")); });
    }
    ReadLabel(*m_lblUserName, "lblUserName");
    ReadUserNameCharset();
    ConfigStep([&] { m_SSLessonTree->SetTabStops(Text("SSLessonTree.TabStops")); });
    ConfigStep([&] { m_SSUnitTree->SetTabStops(Text("SSUnitTree.TabStops")); });
    ConfigStep([&] { m_CursorFileName = Text("CursorFileName"); });
    // The manual's path is taken as given: without a trailing separator on BmpPath none is inserted. The
    // desktop opens whatever it is given, so a name that leaves the course is a manual that is not there.
    ConfigStep([&] {
        const std::string& name = Text("ManualFileName");
        // With BmpPath "pics\" the name "man.pdf" gives "pics\man.pdf", while "..\man.pdf" gives
        // empty text, which TabClick takes as having no manual.
        m_ManualPath = LeavesTheFolder(BmpPath, name) ? std::string() : BmpPath + name;
    });
}

// The level is the prefix of four keys: "Unit" reads UnitFont, UnitFontSize, UnitAttrBold and
// UnitForeRGB. Each has its own step, so a bad size does not cost the colour.
void frmMenu::ReadNodeStyle(const std::string& level, std::string& font, std::int16_t& fontSize, bool& bold,
                            platform::Colour& fore) {
    ConfigStep([&] { font = Text(level + "Font"); });
    ConfigStep([&] { fontSize = Integer(level + "FontSize"); });
    ConfigStep([&] { bold = Boolean(level + "AttrBold"); });
    ConfigStep([&] { fore = Colour(level + "ForeRGB"); });
}

void frmMenu::ReadPosition(platform::Control& control, const std::string& name) {
    ConfigStep([&] { control.SetLeft(Integer(name + ".Left")); });
    ConfigStep([&] { control.SetTop(Integer(name + ".Top")); });
}

void frmMenu::ReadSize(platform::Control& control, const std::string& name) {
    ConfigStep([&] { control.SetWidth(Integer(name + ".Width")); });
    ConfigStep([&] { control.SetHeight(Integer(name + ".Height")); });
}

void frmMenu::ReadLabel(platform::Label& label, const std::string& name) {
    ReadPosition(label, name);
    ReadLabelFont(label, name, name + ".Font");
}

// The key of the font's name is passed in because it is not uniform: the message label uses
// "lblMessage.FontName", the others end in ".Font".
void frmMenu::ReadLabelFont(platform::Label& label, const std::string& name, const std::string& fontKey) {
    // Changes one property on a copy of the label's font and sets the whole font back. As each
    // step fetches the font anew, earlier changes are kept, and an edit that raises never reaches
    // SetFont.
    const auto change = [&label](auto&& edit) {
        platform::Font font = label.GetFont();
        edit(font);
        label.SetFont(font);
    };
    ConfigStep([&] { change([&](platform::Font& font) { font.Name = Text(fontKey); }); });
    ConfigStep([&] { change([&](platform::Font& font) { font.Bold = Boolean(name + ".FontBold"); }); });
    ConfigStep([&] { change([&](platform::Font& font) { font.Size = Integer(name + ".FontSize"); }); });
    ConfigStep([&] { label.SetForeColor(Colour(name + ".ForeColor")); });
}

// The configured character set does not last: the system code page decides it right after.
void frmMenu::ReadUserNameCharset() {
    ConfigStep([&] {
        platform::Font font = m_lblUserName->GetFont();
        font.Charset = Integer("lblUserName.Font.Charset");
        m_lblUserName->SetFont(font);
    });
    platform::Font font;
    ConfigStep([&] { font = m_lblUserName->GetFont(); });
    // A step of its own, so that an error here still lets the next step set the font.
    ConfigStep([&] { SetFontCharset(font); });
    ConfigStep([&] { m_lblUserName->SetFont(font); });
}

// Pictures come from the course's picture folder only, as texts and the manual do: a name that climbs out
// of it would show whatever the course names on the learner's disk.
void frmMenu::RequireInPictureFolder(const std::string& file) const {
    if (LeavesTheFolder(m_pictureFolder, file))
        throw core::Error(kPathFileAccessError, "Path/File access error: the picture " + file +
                                                    " lies outside the course's picture folder");
}

platform::PicturePtr frmMenu::LoadPicture(const std::string& file) const {
    // Comes before the path is built, so a refused name never reaches the disk. The toolbar's
    // background is handed over by name instead of through this method and therefore makes the
    // same check itself.
    RequireInPictureFolder(file);
    return m_ui.LoadPicture(
        platform::system::PathFromUtf8(m_pictureFolder + platform::system::kPathSeparator + file));
}

void frmMenu::CallWallpaper(platform::PictureButton& control, std::int16_t& partWidth,
                            std::int16_t& partHeight) {
    // Without a background picture the load is tried again, so that the wallpaper's step reports its own
    // failure.
    control.SetWallpaper(m_backGroundPicture ? m_backGroundPicture : LoadPicture(m_BackGround), kMenuWidth,
                         kMenuHeight, partWidth, partHeight, 1);
}

// Has to run before CallWallpaper for the same control, as it fills the sizes handed over there.
// An entry that fails leaves the size at its earlier value.
void frmMenu::ReadWallpaperSize(const std::string& name, std::int16_t& partWidth, std::int16_t& partHeight) {
    ConfigStep([&] { partWidth = Integer(name + ".SetWallpaper.Width"); });
    ConfigStep([&] { partHeight = Integer(name + ".SetWallpaper.Height"); });
}

void frmMenu::SetUpExitButton() {
    platform::PictureButton& exit = *m_roseExit;
    ReadPosition(exit, "roseExit");
    ReadSize(exit, "roseExit");
    ReadWallpaperSize("roseExit", m_exitWallpaperWidth, m_exitWallpaperHeight);
    ConfigStep([&] { exit.SetPictureFolder(m_pictureFolder); });
    ConfigStep([&] { CallWallpaper(exit, m_exitWallpaperWidth, m_exitWallpaperHeight); });
    ConfigStep([&] { exit.BeginButtonSet("ExitButton"); });
    ConfigStep([&] {
        // With m_ExitMenu "exit.bmp" the definition reads "109,exit.bmp,0,0".
        std::string definition = "109," + m_ExitMenu + ",0,0";
        exit.AddButton("ExitMenu", definition);
    });
    ConfigStep([&] { exit.ButtonSetDone(); });
    ConfigStep([&] { exit.EndButtonSet("ExitButton"); });
}

void frmMenu::SetUpTabs() {
    using Setting = platform::PictureButton::DisplaySetting;
    platform::PictureButton& tabs = *m_roseTabs;
    ReadPosition(tabs, "roseTabs");
    ReadSize(tabs, "roseTabs");
    // Set before any button is added, as the definitions carry only picture names from the
    // settings.
    ConfigStep([&] { tabs.SetPictureFolder(m_pictureFolder); });
    ReadWallpaperSize("roseTabs", m_tabsWallpaperWidth, m_tabsWallpaperHeight);
    ConfigStep([&] { CallWallpaper(tabs, m_tabsWallpaperWidth, m_tabsWallpaperHeight); });
    ConfigStep([&] { tabs.SetDisplaySetting(Setting::First, 1); });
    ConfigStep([&] { tabs.SetLabelFontSize(Integer("roseTabs.LabelFontSize")); });
    ConfigStep([&] { tabs.SetLabelFontBold(Boolean("roseTabs.LabelFontBold")); });
    ConfigStep([&] { tabs.SetLabelColor(kWhite); });
    ConfigStep([&] { tabs.SetDisplaySetting(Setting::Second, 0); });
    ConfigStep([&] { tabs.SetDisplaySetting(Setting::Third, 1); });
    ConfigStep([&] { tabs.BeginButtonSet("Tabs"); });
    // One column of tabs; the language products tab stands apart at the bottom.
    AddTabButton("Tutorial", m_Tutorial, ",0,0");
    // The upper tabs stand 45 apart, at 0, 45, 90 and 135; a further tab in this row would come at
    // 180, well above the one at 300.
    AddTabButton("ProgressReport", m_ProgressReport, ",0,45");
    AddTabButton("UserID", m_UserID, ",0,90");
    AddTabButton("UserManual", m_UserManual, ",0,135");
    AddTabButton("OVSProds", m_OVSProds, ",0,300");
    ConfigStep([&] { tabs.ButtonSetDone(); });
    ConfigStep([&] { tabs.EndButtonSet("Tabs"); });
}

// The picture goes between a fixed start and the position: "prog.bmp" with ",0,45" gives
// "109,prog.bmp,0,45". The name is what TabClick compares and what MenuKeyboard looks up for
// screen readers, so a change has to be made in all three places.
void frmMenu::AddTabButton(std::string_view name, const std::string& picture, std::string_view position) {
    ConfigStep([&] {
        std::string definition = "109," + picture + std::string(position);
        m_roseTabs->AddButton(name, definition);
    });
}

void frmMenu::SetUpResourceToolbar(std::string& description) {
    platform::PictureButton& toolbar = *m_roseResourceTB;
    ReadPosition(toolbar, "roseResourceTB");
    ReadSize(toolbar, "roseResourceTB");
    ConfigStep([&] { toolbar.SetPictureFolder(m_pictureFolder); });
    ConfigStep([&] {
        // The control gets only the file's name, so the check that LoadPicture would make has to
        // be made here. A refused name raises before SetBackgroundPicture.
        RequireInPictureFolder(m_BackGround);
        toolbar.SetBackgroundPicture(m_BackGround);
    });
    ReadWallpaperSize("roseResourceTB", m_toolbarWallpaperWidth, m_toolbarWallpaperHeight);
    ConfigStep([&] { CallWallpaper(toolbar, m_toolbarWallpaperWidth, m_toolbarWallpaperHeight); });
    ConfigStep([&] { toolbar.SetToolbarSetting(0); });
    ConfigStep([&] { toolbar.SetDisplayOption(true); });
    // The toolbar's buttons come from this text rather than from AddButton calls. After a failed
    // read it is empty.
    ConfigStep([&] { toolbar.LoadDescription(description); });
    ConfigStep([&] { toolbar.SetToolTipSecondColor(toolbar.ToolTipBackColor()); });
}

void frmMenu::LoadTreePicture(platform::TreeView& tree, const std::string& file) {
    // A picture that cannot be loaded raises before SetPicture, so the tree keeps the one it had.
    ConfigStep([&] { tree.SetPicture(LoadPicture(file)); });
}

void frmMenu::ReadMessageLabel() {
    ReadPosition(*m_lblMessage, "lblMessage");
    ReadSize(*m_lblMessage, "lblMessage");
    ReadLabelFont(*m_lblMessage, "lblMessage", "lblMessage.FontName");
}

// The menu list comes first, then the progress is merged into it, and only then is the unit tree
// filled. When BuildMenuList gives false, all this is left out but the progress is still reported.
// An error skips that report as well and makes Init return false.
void frmMenu::RunFinalStage(const core::Variant& Config) {
    if (m_tree->BuildMenuList(Config)) {
        m_listener.GetProgressFileName(m_ProgressFile);
        m_tree->MergeProgressData(m_ProgressFile);
        m_tree->FillUnitTree();
        // With no last unit there is nothing to reopen, and the help may open instead if the
        // course asks for it.
        if (m_tree->LastUnitNum() > 0)
            m_tree->OpenLastVisitedUnit();
        else if (m_OpenHelpAtStartUp)
            m_listener.ResourceEvent("Help", m_Help);
    }
    m_listener.Progress(0.5f);
}

// The message says which file, and what in it, so that whoever mends the course knows where to look.
void frmMenu::ConfigStep(const std::function<void()>& step) {
    // Guard's result is dropped on purpose: a failed step ends alone and the caller goes on to the
    // next one.
    core::Guard(step, [this](const core::Error& error) {
        m_ui.MessageBox(kProgramTitle,
                        std::string(kConfigError) + "\r\n\r\n" + m_configFile + ": " + error.Description(),
                        platform::MessageButtons::OK, platform::MessageIcon::None);
    });
}

// Usable only during Init, while m_config is set. A missing key raises core::Error, so calls
// belong inside a ConfigStep. The reference points into Init's table and has to be copied to be
// kept.
const std::string& frmMenu::Text(const std::string& key) const {
    return m_config->Item(key);
}

// A number beyond 16 bits, such as 40000, raises an error instead of wrapping round, and the step
// around it then reports it.
std::int16_t frmMenu::Integer(const std::string& key) const {
    return ConfigInteger(Text(key));
}

bool frmMenu::Boolean(const std::string& key) const {
    return ConfigBoolean(Text(key));
}

platform::Colour frmMenu::Colour(const std::string& key) const {
    return ParseRGB(Text(key));
}

void frmMenu::Showme(bool state) {
    if (!state) {
        // No cursor checks are needed while the menu is hidden; showing it switches them on again.
        m_tmrCursorCheck->SetEnabled(false);
        m_window->Hide();
        return;
    }
    // Only a new learner or a started lesson calls for reading the progress again; otherwise the
    // menu comes back as it was left.
    if (m_tree->NewUser() || m_tree->LessonStarted())
        Refresh();
    m_window->Show();
    // Ends the disabled state and the hourglass that Refresh leaves behind.
    m_window->SetEnabled(true);
    m_ui.SetPointer(platform::PointerKind::Default);
    m_tmrCursorCheck->SetEnabled(true);
    // Comes last, when the window is shown and enabled again and can take the focus.
    m_keyboard.FocusUnits();
}

// Leaves the window disabled under the hourglass; Showme, its caller, puts both back.
void frmMenu::Refresh() {
    // Clearing both flags makes the refresh run once for each change rather than at each showing.
    m_tree->SetNewUser(false);
    m_tree->SetLessonStarted(false);
    m_window->SetEnabled(false);
    m_ui.SetPointer(platform::PointerKind::Hourglass);
    m_tree->SetEnableLessonClick(true);

    m_listener.GetProgressFileName(m_ProgressFile);
    m_tree->UpdateProgressData(m_ProgressFile);
    // Filling the tree is left out when the new progress did not make it stale.
    if (m_tree->UnitTreeStale())
        m_tree->FillUnitTree();
    // Reopens a unit only when a last unit is known and one is selected; in all other cases the
    // help may open, as at the first start.
    if (!m_tree->LastUnitKey().empty() && m_tree->SelUnitNum() > 0)
        m_tree->SimulateUnitClick(true);
    else if (m_OpenHelpAtStartUp)
        m_listener.ResourceEvent("Help", m_Help);

    // The listener gets the three values whichever way was taken above. The names are the ones
    // ToolbarClick compares.
    m_listener.UpdateResource("Help", m_Help);
    m_listener.UpdateResource("Culture Tips", m_CultureTip);
    m_listener.UpdateResource("Learning Strategies", m_LearningStrategy);
}

void frmMenu::ResetForNewUser() {
    m_tree->ResetForNewUser();
}

// ExitMenu closes the main window and this menu with it, so it must not run inside the control's click.
void frmMenu::ExitClick() {
    m_tmrExit->SetEnabled(true);
}

void frmMenu::ExitTimerTick() {
    // Switched off first, so that one click leads to one ExitMenu. That call can destroy this
    // menu, so nothing may follow it.
    m_tmrExit->SetEnabled(false);
    m_listener.ExitMenu();
}

// The names are those given in SetUpTabs. Tutorial and ProgressReport have no branch of their own
// and go out as resource events with an empty text.
void frmMenu::TabClick(const std::string& name) {
    // Disabled for as long as the handling runs, so that a second click cannot start another one;
    // ButtonEnter also reads this state.
    m_window->SetEnabled(false);
    m_ui.SetPointer(platform::PointerKind::Hourglass);
    if (name == "UserID")
        m_listener.UserID();
    else if (name == "OVSProds")
        m_listener.Products();
    else if (name == "UserManual") {
        // A manual that cannot be opened or is not there is not worth a message: the menu simply becomes
        // usable again.
        if (!m_ManualPath.empty())
            core::Guard([&] { m_ui.OpenDocument(m_ManualPath); }, [](const core::Error&) {});
    } else
        m_listener.ResourceEvent(name, core::Variant::Text(""));
    m_window->SetEnabled(true);
    m_ui.SetPointer(platform::PointerKind::Default);
}

void frmMenu::ToolbarClick(const std::string& name) {
    m_window->SetEnabled(false);
    m_ui.SetPointer(platform::PointerKind::Hourglass);
    // Stays Missing for a button other than the three below, so the listener can tell "no value"
    // from an empty text.
    core::Variant value = core::Variant::Missing();
    if (name == "Help")
        value = m_Help;
    else if (name == "Culture Tips")
        value = m_CultureTip;
    else if (name == "Learning Strategies")
        value = m_LearningStrategy;
    m_listener.ResourceEvent(name, value);
    // Lets waiting events through while the window is still disabled, so that clicks made during
    // the handling do not start it again. Enabling the window first would undo this.
    m_ui.ProcessEvents();
    m_window->SetEnabled(true);
    m_ui.SetPointer(platform::PointerKind::Default);
}

void frmMenu::ButtonEnter() {
    // During a running click the hourglass has to stay, so moving over a button does not change
    // the pointer.
    if (!m_window->Enabled())
        return;
    m_ui.SetPointer(platform::PointerKind::Custom);
    m_ui.SetPointerPicture(m_tree->Style().ButtonPointer);
}

void frmMenu::ButtonLeave() {
    m_ui.SetPointer(platform::PointerKind::Default);
}

void frmMenu::ToolbarButtonLeave() {
    // The toolbar does what the other buttons do and then has the tree put its hover highlights
    // back.
    ButtonLeave();
    m_tree->RestoreHoverHighlights();
}

void frmMenu::GetProgressFileName(std::string& filename) {
    m_listener.GetProgressFileName(filename);
}

void frmMenu::LessonClick(const std::string& LessonID, const std::vector<std::string>& ToolId,
                          const std::vector<std::string>& ToolClass) {
    // The tree supplies plain lists, while the listener takes variants, hence the conversion of
    // both.
    m_listener.LessonClick(LessonID, ToolArray(ToolId), ToolArray(ToolClass));
}

void frmMenu::OnMouseMove(int, int, float, float) {
    m_tree->SurfaceMouseMove();
}

void frmMenu::OnKeyDown(int& keyCode, int shift) {
    // The tree has the first say. It marks a key it took by setting keyCode to 0, and only a key
    // that is left goes on to the focus order and the access keys.
    m_tree->KeyDown(keyCode, shift);
    if (keyCode != 0)
        m_keyboard.KeyDown(keyCode, shift);
}

} // namespace host

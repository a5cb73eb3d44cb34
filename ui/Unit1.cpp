// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "data/Countries.h"
#include "generated/StateListOrder.h"
#include "logic/CountryProfile.h"
#include "logic/SpokenText.h"
#include "ui/Accessibility.h"
#include "ui/Colours.h"
#include "ui/DecimalSeparator.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/Legibility.h"
#include "ui/Titles.h"
#include "ui/startup/LazyPopupList.h"
#include "ui/startup/WhenFirstShown.h"
#include "ui/widgets/TDecorationLabel.h"
#include "ui/widgets/TGauge.h"
#include "ui/widgets/TNotice.h"
#include "ui/widgets/TRadioGroup.h"

namespace globina {

namespace {

constexpr int ClientWidth = 392;
constexpr int ClientHeight = 266;

QString Text(std::string_view text) { return QString::fromUtf8(text); }

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A control under its designer's name, for finding it by name (tests, accessibility tools).
template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// A label that paints its whole box, as the class library's labels do. Sized
// to its text it keeps its left and top edge; fixed it keeps its box and
// centres the text at the box's top.
enum class Sizing { ToText, FixedCentred };

// No label sized to its text is on screen at start: each is sized when it gets its
// text or its page is first shown (SetSizedText). Measuring it here would shape a
// text that no one sees before it changes.
QLabel* SetUpLabel(QLabel* label, const char* name, int left, int top, Sizing sizing, int width = 0,
                   int height = 0) {
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    if (sizing == Sizing::ToText) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->move(left, top);
    } else {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(left, top, width, height);
    }
    return Named(label, name);
}

QLabel* NewLabel(QWidget* parent, const char* name, int left, int top, const char* text,
                 Sizing sizing, int width = 0, int height = 0) {
    return SetUpLabel(new QLabel(QString::fromUtf8(text), parent), name, left, top, sizing, width,
                      height);
}

void SetSizedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// A control that stays hidden until its group first has something to show.
template <typename Control>
Control* InGroup(QList<QWidget*>& group, Control* control) {
    control->hide();
    group << control;
    return control;
}

// The open list's rows are all 13 pixels high, as the design has them. Otherwise it
// is the list's own kind of delegate, which paints a row the same way.
class FixedRowDelegate : public QItemDelegate {
public:
    using QItemDelegate::QItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const override {
        constexpr int RowHeight = 13;
        return {0, RowHeight};
    }
};

TGauge* NewGauge(QWidget* parent, const char* name, int left, int top, int width, int height,
                 Colour fore, Colour back, int progress) {
    auto* gauge = Named(new TGauge(parent), name);
    gauge->setGeometry(left, top, width, height);
    gauge->SetForeColor(ToQColor(fore));
    gauge->SetBackColor(ToQColor(back));
    gauge->SetProgress(progress);
    return gauge;
}

// Return and Enter answer with a focused answer button, as Space does. Qt's push
// buttons take them only as "auto default" buttons, and those are drawn tinted while
// they have the focus. A held key answers once: the question under it changes.
class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

// In the one column of radio items Left and Right go up and down, as every arrow
// does in a radio group on the desktop the form was designed for; Qt moves only
// towards an item that lies in the arrow's direction, and none lies beside.
class ColumnArrows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) return false;
        QKeyEvent vertical(QEvent::KeyPress, key->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                           key->modifiers(), key->text(), key->isAutoRepeat());
        QApplication::sendEvent(watched, &vertical);
        return true;
    }
};

// A button shows "&" as a mnemonic marker; names are shown as they are.
QString ButtonCaption(const std::string& name) {
    return Text(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

Tf::Tf(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("f"));
    setWindowTitle(QString::fromUtf8(WindowCaption));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowFont());
    SetColour(this, QPalette::Window, ToQColor(colours::clGreen));
    setAutoFillBackground(true);

    Label1 = NewLabel(this, "Label1", 0, ClientHeight - 13,
                      "Globina " GLOBINA_VERSION " – štáty sveta a ich údaje okolo roku 2002",
                      Sizing::FixedCentred, ClientWidth, 13);
    SetColour(Label1, QPalette::Window, ToQColor(colours::clSkyBlue));

    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(0, 8, ClientWidth, 245);
    PageControl1->setUsesScrollButtons(false);
    PresentPages(PageControl1);
    TabSheet1 = Named(new QWidget, "TabSheet1");
    TabSheet3 = Named(new QWidget, "TabSheet3");
    TabSheet2 = Named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("Porovnaj štáty"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Nastavenia"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Informácie o štátoch"));
    for (QWidget* page : {TabSheet1, TabSheet3, TabSheet2}) page->setAutoFillBackground(true);

    // The tabs keep the system's control colours; only the pages are green.
    const QPalette system = QApplication::palette();
    SetColour(PageControl1->tabBar(), QPalette::Window, system.color(QPalette::Window));
    SetColour(PageControl1->tabBar(), QPalette::Button, system.color(QPalette::Button));

    BuildQuizPage();
    BuildSettingsPage();
    BuildInformationPage();
    Notice = new TNotice(this);
    FGreeting = new QTimer(this);
    FGreeting->setSingleShot(true);
    FGreeting->setInterval(0);
    connect(FGreeting, &QTimer::timeout, this,
            [this] { Notice->Announce(Text(SpokenQuestion(FQuiz))); });

    NameForAssistiveTechnology();
    SetUpKeyboard();
    // The design's system-coloured texts on its own colours, under a dark palette.
    KeepTextsLegible(this);

    connect(Button1, &QPushButton::clicked, this, &Tf::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf::Button2Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tf::ComboBox1Change);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        ReadAfresh(PageControl1->widget(index));
        Notice->Announce(SpokenPage(index));
    });

    if (const QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    PageControl1->setFocus();

    FormCreate();
}

void Tf::BuildQuizPage() {
    QWidget* page = TabSheet1;
    page->setFont(WindowFont());
    SetColour(page, QPalette::WindowText, ToQColor(colours::clBlack));

    Label2 = NewLabel(page, "Label2", 24, 16, "Ktorý z daných štátov má viac obyvateľov?",
                      Sizing::FixedCentred, 337, 25);
    Label2->setFont(DesignFont(DesignFace::Tahoma, 15, true));
    SetColour(Label2, QPalette::WindowText, ToQColor(colours::clYellow));

    const QFont buttonFont = DesignFont(DesignFace::Verdana, 12, true);
    Button1 = Named(new QPushButton(QStringLiteral("Kórejská republika"), page), "Button1");
    Button1->setGeometry(24, 48, 337, 25);
    Button1->setFont(buttonFont);
    Button2 = Named(new QPushButton(QStringLiteral("Spojené arabské emiráty"), page), "Button2");
    Button2->setGeometry(24, 80, 337, 25);
    Button2->setFont(buttonFont);

    Label3 = InGroup(FResultControls,
                     NewLabel(page, "Label3", 24, 128, "Predchádzajúca otázka: NESPRÁVNE",
                              Sizing::FixedCentred, 337, 13));
    Label3->setFont(DesignFont(DesignFace::MsSansSerif, 11, true));
    SetColour(Label3, QPalette::WindowText, ToQColor(colours::clWhite));
    SetColour(Label3, QPalette::Window, ToQColor(colours::clRed));

    QList<QWidget*>& results = FResultControls;
    Label16 = InGroup(results, NewLabel(page, "Label16", 24, 158, "POČET OBYVATEĽOV",
                                        Sizing::FixedCentred, 169, 13));
    Gauge5 = InGroup(results, NewGauge(page, "Gauge5", 24, 176, 169, 12, colours::clNavy,
                                       colours::clMoneyGreen, 50));
    Label14 = InGroup(results, NewLabel(page, "Label14", 200, 176,
                                        "Spojené štáty americké (198 mil.)", Sizing::ToText));
    Gauge6 = InGroup(results, NewGauge(page, "Gauge6", 24, 192, 169, 12, colours::clNavy,
                                       colours::clMoneyGreen, 25));
    Label15 = InGroup(results, NewLabel(page, "Label15", 200, 192, "Kambodža", Sizing::ToText));
}

void Tf::BuildSettingsPage() {
    RadioGroup1 = Named(new TRadioGroup(QStringLiteral(" Typy otázok "), TabSheet3), "RadioGroup1");
    RadioGroup1->setGeometry(24, 24, 185, 105);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* column = new QVBoxLayout;
    int index = 0;
    for (const char* item : {"Rozloha", "Počet obyvateľov", "Náhodný výber"}) {
        auto* button = new QRadioButton(QString::fromUtf8(item), RadioGroup1);
        RadioGroup1Items->addButton(button, index++);
        column->addWidget(button);
    }
    RadioGroup1->setLayout(column);
    RadioGroup1Items->button(SettingRandom)->setChecked(true);
}

void Tf::BuildInformationPage() {
    QWidget* page = TabSheet2;

    Label4 = NewLabel(page, "Label4", 24, 20, "Štát:", Sizing::ToText);
    // Sized to this bold face when its page is first shown (LayOutInformationPage):
    // measuring it loads a face of its own, which the quiz page does not use.
    Label4->setFont(DesignFont(DesignFace::MsSansSerif, 11, true));

    ComboBox1 = Named(new LazyPopupList(new FixedRowDelegate(nullptr), page), "ComboBox1");
    ComboBox1->setGeometry(64, 16, 281, 21);
    ComboBox1->setEditable(false);
    ComboBox1->setMaxVisibleItems(8);
    // The list is white, as a drop-down list is on the desktop the form comes from.
    const QPalette system = QApplication::palette();
    SetColour(ComboBox1, QPalette::Button, system.color(QPalette::Base));

    QList<QWidget*>& details = FStateDetails;
    Label5 = InGroup(details, NewLabel(page, "Label5", 24, 56, "Anglický názov:", Sizing::ToText));
    Label12 =
        InGroup(details, NewLabel(page, "Label12", 24, 80, "Rozloha v km  :", Sizing::ToText));
    Label13 = InGroup(details, SetUpLabel(new TDecorationLabel(QStringLiteral("2"), page),
                                          "Label13", 90, 78, Sizing::ToText));
    Label13->setFont(DesignFont(DesignFace::Arial, 8));
    // Placed once its page or the details are first shown (LayOutInformationPage): one
    // more font to load, for a label hidden until a state is chosen.
    Label6 = InGroup(details, NewLabel(page, "Label6", 104, 80, "0", Sizing::ToText));
    Gauge1 = InGroup(
        details, NewGauge(page, "Gauge1", 160, 82, 185, 9, colours::clTeal, colours::clSilver, 50));
    Gauge2 = InGroup(
        details, NewGauge(page, "Gauge2", 160, 94, 185, 9, colours::clNavy, colours::clSilver, 25));
    Label10 = InGroup(details, NewLabel(page, "Label10", 160, 104, "(porovnanie s rozlohou SR)",
                                        Sizing::FixedCentred, 185, 13));
    Label10->setFont(DesignFont(DesignFace::Arial, 9));
    Label7 = InGroup(details, NewLabel(page, "Label7", 24, 128, "Počet ob.: ", Sizing::ToText));
    Gauge3 = InGroup(details, NewGauge(page, "Gauge3", 160, 130, 185, 9, colours::clTeal,
                                       colours::clSilver, 50));
    Gauge4 = InGroup(details, NewGauge(page, "Gauge4", 160, 142, 185, 9, colours::clNavy,
                                       colours::clSilver, 25));
    Label11 = InGroup(details, NewLabel(page, "Label11", 160, 152, "(porovnanie s počtom ob. SR)",
                                        Sizing::FixedCentred, 185, 13));
    Label11->setFont(DesignFont(DesignFace::Arial, 9));
    Label8 = InGroup(details, NewLabel(page, "Label8", 24, 176, "Hlavné mesto:", Sizing::ToText));
    Label9 = InGroup(details, NewLabel(page, "Label9", 24, 192, "Oblasť:", Sizing::ToText));

    FInformationPageLayout = new WhenFirstShown(page, [this] { LayOutInformationPage(); });
}

void Tf::LayOutInformationPage() {
    SetSizedText(Label4, Label4->text());
    SetSizedText(Label12, Label12->text());
    // Placed from the metrics of the fonts in use, so that the "2" sits in the gap
    // after "km" whatever face stands in for the design's.
    Label13->move(SuperscriptPosition(Label12->pos(), Label12->font(),
                                      QStringLiteral("Rozloha v km"), Label13->font()));
    SetSizedText(Label13, Label13->text());
}

void Tf::NameForAssistiveTechnology() {
    // Qt names labels, buttons, tabs and radio items after their texts. These
    // controls have no text, or one that reads wrongly without the raised "2".
    for (int page = 0; page < PageControl1->count(); ++page)
        PageControl1->widget(page)->setAccessibleName(PageControl1->tabText(page));
    Label4->setBuddy(ComboBox1);
    ComboBox1->setAccessibleName(QStringLiteral("Štát"));
    Label12->setAccessibleName(QStringLiteral("Rozloha v km²:"));
    Gauge1->setAccessibleName(QStringLiteral("Rozloha"));
    Gauge2->setAccessibleName(QStringLiteral("Rozloha SR"));
    Gauge3->setAccessibleName(QStringLiteral("Počet obyvateľov"));
    Gauge4->setAccessibleName(QStringLiteral("Počet obyvateľov SR"));
}

void Tf::SetUpKeyboard() {
    // The design's tab order: the tabs, then the controls of the page in front.
    QWidget* order[] = {PageControl1->tabBar(),
                        Button1,
                        Button2,
                        RadioGroup1Items->button(0),
                        RadioGroup1Items->button(1),
                        RadioGroup1Items->button(2),
                        ComboBox1};
    for (std::size_t index = 1; index < std::size(order); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);

    // The radio group is one stop, entered at its selected item. Qt keeps it so once
    // an item has had the focus; until then every item would be a stop of its own.
    for (QAbstractButton* item : RadioGroup1Items->buttons()) {
        if (!item->isChecked())
            item->setFocusPolicy(Qt::FocusPolicy(item->focusPolicy() & ~Qt::TabFocus));
        item->installEventFilter(new ColumnArrows(item));
    }

    for (QPushButton* button : {Button1, Button2})
        button->installEventFilter(new EnterClicks(button));

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any control. The page control
    // does it only for keys that reach it, and the state list takes Ctrl+Tab for a
    // typed letter.
    const auto turnPage = [this](int step) {
        const int count = PageControl1->count();
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + step + count) % count);
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [turnPage] { turnPage(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [turnPage] { turnPage(-1); });
}

int Tf::RadioGroup1ItemIndex() const { return RadioGroup1Items->checkedId(); }

void Tf::FormCreate() {
    RunGuarded(this, [this] {
        FEngine = ClockSeededEngine();
        FillStateList();
        FQuiz.FAnswer = 0;
        Answer(1);
    });
}

void Tf::FillStateList() {
    // Filling is no choice of the user's: Qt would select the first item on the way.
    const QSignalBlocker quiet(ComboBox1);
    // In the order the collator gives the names when the program is built.
    for (const std::uint16_t row : StateListOrder) ComboBox1->addItem(Text(Countries[row].Name));
    ComboBox1->setCurrentIndex(-1);
}

void Tf::ComboBox1Change() {
    RunGuarded(this, [this] {
        FInformationPageLayout->Run();  // the details may be shown before their page
        const std::optional<CountryProfile> profile =
            ProfileOf(ComboBox1->currentText().toStdString());
        if (!profile) return;  // no state selected: the page stays as it is
        SetSizedText(Label5, Text(profile->EnglishLine));
        SetSizedText(Label6, Text(profile->AreaText));
        SetSizedText(Label7, Text(profile->PopulationLine));
        SetSizedText(Label8, Text(profile->CapitalLine));
        SetSizedText(Label9, Text(profile->RegionLine));
        Gauge1->SetProgress(profile->AreaBar);
        Gauge2->SetProgress(profile->ReferenceAreaBar);
        Gauge3->SetProgress(profile->PopulationBar);
        Gauge4->SetProgress(profile->ReferencePopulationBar);
        const bool appearing = Label5->isHidden();
        for (QWidget* detail : FStateDetails) detail->show();
        // Orca finds no value in Qt's state list and says the list's description with it.
        ComboBox1->setAccessibleDescription(ComboBox1->currentText());
        // The chosen state first: the arrows name it nowhere else.
        ReviewAfresh(TabSheet2, appearing ? FStateDetails : QList<QWidget*>{});
        Notice->Present(Text(*SpokenProfile(ComboBox1->currentText().toStdString())));
    });
}

void Tf::Button1Click() {
    RunGuarded(this, [this] { Answer(1); });
}

void Tf::Button2Click() {
    RunGuarded(this, [this] { Answer(2); });
}

void Tf::Answer(int choice) {
    const QuizState answered = FQuiz;
    // The bars of the result panel are named after the states of the question answered.
    const QString answered1 = Text(answered.Name1);
    const QString answered2 = Text(answered.Name2);
    // The setting is read only here, when a question is posed.
    const std::optional<ResultPanel> panel =
        NextQuestion(FQuiz, RadioGroup1ItemIndex(), choice, DecimalSeparator(), FEngine);
    const bool appearing = Label3->isHidden();
    if (panel) {
        Label3->setText(Text(panel->Verdict));
        SetColour(Label3, QPalette::Window, ToQColor(panel->VerdictColour));
        Label16->setText(Text(panel->Heading));
        SetSizedText(Label14, Text(panel->Line1));
        SetSizedText(Label15, Text(panel->Line2));
        Gauge5->setAccessibleName(answered1);
        Gauge6->setAccessibleName(answered2);
        Gauge5->SetProgress(panel->Bar1);
        Gauge6->SetProgress(panel->Bar2);
        for (QWidget* result : FResultControls) result->show();
    }
    Label2->setText(Text(FQuiz.Question));
    Button1->setText(ButtonCaption(FQuiz.Name1));
    Button2->setText(ButtonCaption(FQuiz.Name2));
    // The question is read with each answer button as it takes the focus.
    for (QPushButton* button : {Button1, Button2})
        if (button->accessibleDescription() != Label2->text())
            button->setAccessibleDescription(Label2->text());
    if (panel) {
        ReviewAfresh(TabSheet1, appearing ? FResultControls : QList<QWidget*>{});
        Notice->Present(Text(SpokenRound(answered, choice, FQuiz)));
    }
}

QString Tf::SpokenPage(int index) const {
    std::vector<std::string> said{PageControl1->tabText(index).toStdString()};
    QWidget* page = PageControl1->widget(index);
    if (page == TabSheet1) said.push_back(SpokenQuestion(FQuiz));
    if (page == TabSheet3) {
        said.push_back(RadioGroup1->title().trimmed().toStdString());
        if (const QAbstractButton* item = RadioGroup1Items->checkedButton())
            said.push_back(item->text().toStdString());
    }
    if (page == TabSheet2) {
        const std::optional<std::string> profile =
            SpokenProfile(ComboBox1->currentText().toStdString());
        said.push_back(profile ? *profile : ComboBox1->accessibleName().toStdString());
    }
    return Text(Sentences(said));
}

void Tf::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The question and its states are heard at start, before any key: the focus
    // starts on the tabs, which say nothing of them. Announced once the activation's
    // focus notice has gone out, so that they are the last a pupil hears before a key.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FGreeted) {
        FGreeted = true;
        FGreeting->start();
    }
}

}  // namespace globina

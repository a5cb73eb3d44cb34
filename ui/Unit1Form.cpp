// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the form designer's file holds it: its size, colour and caption, the
// status line and the page control, the pages built in turn (ui/Unit1*Page.cpp), the
// names screen readers give the controls, the tab order, and the handlers wired up.
#include "ui/Unit1.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "logic/SpokenText.h"
#include "ui/Accessibility.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Legibility.h"
#include "ui/Titles.h"
#include "ui/Unit1Controls.h"
#include "ui/widgets/TGauge.h"
#include "ui/widgets/TNotice.h"
#ifdef Q_OS_WIN
#include "ui/windows/LiveRegion.h"
#endif

namespace globina {

namespace {

constexpr int ClientWidth = 392;
constexpr int ClientHeight = 266;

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
    Notice = new TNotice(this);  // in a bar of its own, a child of the window
#ifdef Q_OS_WIN
    SpeakThroughLiveRegion(Notice);
#endif
    FGreeting = new QTimer(this);
    FGreeting->setSingleShot(true);
    FGreeting->setInterval(0);
    connect(FGreeting, &QTimer::timeout, this,
            [this] { Notice->Announce(Text(SpokenQuestion(FQuiz))); });

    NameForAssistiveTechnology();
    SetTabOrder();
    SetUpKeys();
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

void Tf::NameForAssistiveTechnology() {
    // Qt names labels, buttons, tabs and radio items after their texts. These
    // controls have no text, or one that reads wrongly without the raised "2".
    for (int page = 0; page < PageControl1->count(); ++page)
        PageControl1->widget(page)->setAccessibleName(PageControl1->tabText(page));
    Label4->setBuddy(ComboBox1);
    ComboBox1->setAccessibleName(QStringLiteral("Štát"));
    // A reader's review of the window reads the page's captions as they are said,
    // without "km²", "SR", "ob." or parentheses, which a synthesiser spells or names.
    Label12->setAccessibleName(QString::fromUtf8(AreaCaption));
    Label10->setAccessibleName(QStringLiteral("porovnanie s rozlohou Slovenska"));
    Label11->setAccessibleName(QStringLiteral("porovnanie s počtom obyvateľov Slovenska"));
    Gauge1->setAccessibleName(QStringLiteral("Rozloha"));
    Gauge2->setAccessibleName(QStringLiteral("Rozloha Slovenska"));
    Gauge3->setAccessibleName(QStringLiteral("Počet obyvateľov"));
    Gauge4->setAccessibleName(QStringLiteral("Počet obyvateľov Slovenska"));
}

void Tf::SetTabOrder() {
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
    for (QAbstractButton* item : RadioGroup1Items->buttons())
        if (!item->isChecked())
            item->setFocusPolicy(Qt::FocusPolicy(item->focusPolicy() & ~Qt::TabFocus));
}

}  // namespace globina

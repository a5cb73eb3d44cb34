// What assistive technology is told of the window, read in-process through
// Qt's accessibility interfaces: roles, names, the bars' values and their
// change notices, and answering through a button's press action.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "CountryProfile.h"
#include "Driver.h"
#include "Gauge.h"
#include "TestMain.h"
#include "Unit1.h"

using globina::Tf;
using globina::TGauge;

namespace {

QAccessibleInterface* Interface(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString Name(QObject* object) {
    QAccessibleInterface* iface = Interface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The value notices Qt hands the platform's bridge, caught on their way.
struct ValueNotice {
    QObject* Object = nullptr;
    QVariant Value;
};
std::vector<ValueNotice>* noticesSeen = nullptr;

void CatchNotices(QAccessibleEvent* event) {
    if (noticesSeen && event->type() == QAccessible::ValueChanged)
        noticesSeen->push_back(
            {event->object(), static_cast<QAccessibleValueChangeEvent*>(event)->value()});
}

class NoticeCatcher {
public:
    NoticeCatcher() : previousHandler_(QAccessible::installUpdateHandler(CatchNotices)) {
        noticesSeen = &notices;
    }
    ~NoticeCatcher() {
        QAccessible::installUpdateHandler(previousHandler_);
        noticesSeen = nullptr;
    }
    NoticeCatcher(const NoticeCatcher&) = delete;
    NoticeCatcher& operator=(const NoticeCatcher&) = delete;

    std::vector<int> ValuesOf(const QObject* object) const {
        std::vector<int> values;
        for (const ValueNotice& notice : notices)
            if (notice.Object == object) values.push_back(notice.Value.toInt());
        return values;
    }

    std::vector<ValueNotice> notices;

private:
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

void VerifyGauge(TGauge* gauge, const QString& name, int value) {
    QAccessibleInterface* iface = Interface(gauge);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleValueInterface* values = iface->valueInterface();
    QVERIFY2(values, qPrintable(name));
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), 0);
    QCOMPARE(values->maximumValue().toInt(), 100);
    QCOMPARE(iface->state().invisible, !gauge->isVisible());
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void gaugeIsAReadOnlyProgressBar_data();
    void gaugeIsAReadOnlyProgressBar();
    void gaugeAnnouncesValueChanges();
    void informationBarsAfterAChoice_data();
    void informationBarsAfterAChoice();
    void resultBarsNamedAfterTheAnsweredStates();
    void buttonsNamedAfterTheStatesOfTheQuestion();
    void pressActionAnswers_data();
    void pressActionAnswers();
    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void noNamelessFillers();
    void stateListLabelledByItsCaption();
    void raisedTwoLeftToTheAreaCaption();
};

void AccessibilityTest::gaugeIsAReadOnlyProgressBar_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("value");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("29") << 29 << 29;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("clamped above") << 250 << 100;
    QTest::newRow("clamped below") << -3 << 0;
}

void AccessibilityTest::gaugeIsAReadOnlyProgressBar() {
    QFETCH(int, progress);
    QFETCH(int, value);

    TGauge gauge;
    gauge.setAccessibleName(QStringLiteral("Rozloha"));
    gauge.SetProgress(progress);
    VerifyGauge(&gauge, QStringLiteral("Rozloha"), value);

    QAccessibleInterface* iface = Interface(&gauge);
    QVERIFY(iface->state().readOnly);
    QCOMPARE(iface->valueInterface()->minimumStepSize().toInt(), 1);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("%1 %").arg(value));
    // A screen reader cannot move a bar: only the program sets it.
    iface->valueInterface()->setCurrentValue(value == 50 ? 60 : 50);
    QCOMPARE(gauge.Progress(), value);
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), value);
}

void AccessibilityTest::gaugeAnnouncesValueChanges() {
    // Qt hands notices on only while a platform bridge listens: AT-SPI here, when
    // this test runs on xcb with the accessibility bus (ui_accessibility_tests_atspi).
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge on this platform; ui_accessibility_tests_atspi runs this");

    TGauge gauge;
    gauge.SetProgress(10);
    Tf f;
    driver::Show(f);
    const int before5 = f.Gauge5->Progress();
    const int before6 = f.Gauge6->Progress();
    NoticeCatcher catcher;

    gauge.SetProgress(37);
    gauge.SetProgress(37);  // no change, no notice
    gauge.SetProgress(180);
    gauge.SetProgress(-1);
    QCOMPARE(catcher.ValuesOf(&gauge), (std::vector<int>{37, 100, 0}));

    driver::PressAnswer(f, 1);
    for (const auto& [bar, before] : {std::pair{f.Gauge5, before5}, std::pair{f.Gauge6, before6}}) {
        const std::vector<int> seen = catcher.ValuesOf(bar);
        if (bar->Progress() == before)
            QVERIFY(seen.empty());
        else
            QCOMPARE(seen, std::vector<int>{bar->Progress()});
    }
}

void AccessibilityTest::informationBarsAfterAChoice_data() {
    QTest::addColumn<QString>("state");

    QTest::newRow("Slovensko") << "Slovensko";
    QTest::newRow("Čína") << "Čína";
    QTest::newRow("Nauru") << "Nauru";
}

void AccessibilityTest::informationBarsAfterAChoice() {
    QFETCH(QString, state);

    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    driver::ChooseState(f, state);

    const std::optional<globina::CountryProfile> profile = globina::ProfileOf(state.toStdString());
    QVERIFY(profile);
    VerifyGauge(f.Gauge1, QStringLiteral("Rozloha"), profile->AreaBar);
    VerifyGauge(f.Gauge2, QStringLiteral("Rozloha SR"), profile->ReferenceAreaBar);
    VerifyGauge(f.Gauge3, QStringLiteral("Počet obyvateľov"), profile->PopulationBar);
    VerifyGauge(f.Gauge4, QStringLiteral("Počet obyvateľov SR"), profile->ReferencePopulationBar);
    for (TGauge* gauge : {f.Gauge1, f.Gauge2, f.Gauge3, f.Gauge4}) QVERIFY(gauge->isVisible());
}

void AccessibilityTest::resultBarsNamedAfterTheAnsweredStates() {
    Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 4; ++answer) {
        const QString first = driver::Text(f.Quiz().Name1);
        const QString second = driver::Text(f.Quiz().Name2);
        driver::PressAnswer(f, 1 + answer % 2);
        VerifyGauge(f.Gauge5, first, f.Gauge5->Progress());
        VerifyGauge(f.Gauge6, second, f.Gauge6->Progress());
        QVERIFY(f.Gauge5->Progress() == 100 || f.Gauge6->Progress() == 100);
        // The next question's names are on the buttons, the answered ones on the bars.
        QCOMPARE(Name(f.Button1), driver::Text(f.Quiz().Name1));
    }
}

void AccessibilityTest::buttonsNamedAfterTheStatesOfTheQuestion() {
    Tf f;
    driver::Show(f);
    for (int answer = 0; answer < 4; ++answer) {
        for (QPushButton* button : {f.Button1, f.Button2}) {
            QAccessibleInterface* iface = Interface(button);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Button);
            QVERIFY(iface->state().focusable);
        }
        QCOMPARE(Name(f.Button1), driver::Text(f.Quiz().Name1));
        QCOMPARE(Name(f.Button2), driver::Text(f.Quiz().Name2));
        QCOMPARE(Name(f.Label2), f.Label2->text());
        driver::PressAnswer(f, 2 - answer % 2);
    }
}

void AccessibilityTest::pressActionAnswers_data() {
    QTest::addColumn<int>("button");

    QTest::newRow("first button") << 1;
    QTest::newRow("second button") << 2;
}

void AccessibilityTest::pressActionAnswers() {
    QFETCH(int, button);

    Tf f;
    driver::Show(f);
    const bool right = f.Quiz().FAnswer == button;
    const QString first = driver::Text(f.Quiz().Name1);

    QAccessibleInterface* iface = Interface(button == 1 ? f.Button1 : f.Button2);
    QVERIFY(iface && iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QTRY_VERIFY(f.Label3->isVisible());  // the press is animated, as a click by key is
    const QString verdict = driver::Text(right ? globina::RightVerdict : globina::WrongVerdict);
    QCOMPARE(f.Label3->text(), verdict);
    QCOMPARE(Name(f.Label3), verdict);
    QVERIFY(!Interface(f.Label3)->state().invisible);
    QCOMPARE(Name(f.Gauge5), first);
}

void AccessibilityTest::everyControlSaysWhatItIs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");  // empty: the text the control shows

    const int text = QAccessible::StaticText;
    QTest::newRow("window") << "f" << int(QAccessible::Window) << "Globina 1.0";
    QTest::newRow("credit line") << "Label1" << text << "";
    QTest::newRow("question") << "Label2" << text << "";
    QTest::newRow("first answer") << "Button1" << int(QAccessible::Button) << "";
    QTest::newRow("second answer") << "Button2" << int(QAccessible::Button) << "";
    QTest::newRow("verdict") << "Label3" << text << "";
    QTest::newRow("result heading") << "Label16" << text << "";
    QTest::newRow("first result line") << "Label14" << text << "";
    QTest::newRow("second result line") << "Label15" << text << "";
    QTest::newRow("quiz page") << "TabSheet1" << int(QAccessible::Client) << "Porovnaj štáty";
    QTest::newRow("settings page") << "TabSheet3" << int(QAccessible::Client) << "Nastavenia";
    QTest::newRow("information page")
        << "TabSheet2" << int(QAccessible::Client) << "Informácie o štátoch";
    QTest::newRow("radio group") << "RadioGroup1" << int(QAccessible::Grouping) << " Typy otázok ";
    QTest::newRow("state caption") << "Label4" << text << "Štát:";
    QTest::newRow("English line") << "Label5" << text << "";
    QTest::newRow("area caption") << "Label12" << text << "Rozloha v km²:";
    QTest::newRow("area") << "Label6" << text << "";
    QTest::newRow("area note") << "Label10" << text << "(porovnanie s rozlohou SR)";
    QTest::newRow("population line") << "Label7" << text << "";
    QTest::newRow("population note") << "Label11" << text << "(porovnanie s počtom ob. SR)";
    QTest::newRow("capital line") << "Label8" << text << "";
    QTest::newRow("region line") << "Label9" << text << "";
}

void AccessibilityTest::everyControlSaysWhatItIs() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    Tf f;
    driver::ShowEverything(f);

    QWidget* widget = control == QLatin1String("f") ? &f : f.findChild<QWidget*>(control);
    QVERIFY(widget);
    if (name.isEmpty()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            name = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            name = button->text();
    }
    QVERIFY(!name.isEmpty());
    QAccessibleInterface* iface = Interface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void AccessibilityTest::noNamelessFillers() {
    // Every control of the design, the tabs and the radio items say what they are.
    Tf f;
    driver::Show(f);
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    driver::PressAnswer(f, 1);
    QList<QObject*> controls;
    for (QWidget* widget : f.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_") &&
            widget != f.Label13)
            controls << widget;
    for (QAbstractButton* item : f.RadioGroup1Items->buttons()) controls << item;
    for (QObject* control : controls) {
        QAccessibleInterface* iface = Interface(control);
        QVERIFY(iface);
        // A container such as the page control may go nameless: its contents speak.
        const bool container = iface->role() == QAccessible::Client && iface->childCount() > 0;
        QVERIFY2(container || !iface->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(control->objectName()));
        QVERIFY2(iface->role() != QAccessible::Client || iface->childCount() > 0,
                 qPrintable(control->objectName()));
    }

    // The radio items and the tabs by their captions.
    const QStringList items{"Rozloha", "Počet obyvateľov", "Náhodný výber"};
    for (int index = 0; index < items.size(); ++index) {
        QAccessibleInterface* item = Interface(f.RadioGroup1Items->button(index));
        QCOMPARE(item->role(), QAccessible::RadioButton);
        QCOMPARE(item->text(QAccessible::Name), items[index]);
        QCOMPARE(item->state().checked, index == 2);
    }
    QAccessibleInterface* tabs = Interface(f.PageControl1->tabBar());
    QVERIFY(tabs);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QVERIFY(tabs->childCount() >= 3);  // then the scroll buttons, hidden in this window
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface* tab = tabs->child(index);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), f.PageControl1->tabText(index));
    }
}

void AccessibilityTest::stateListLabelledByItsCaption() {
    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    QAccessibleInterface* list = Interface(f.ComboBox1);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Štát"));
    // Linux screen readers take a list's name from the label related to it.
    const auto labels = list->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), f.Label4);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Štát:"));

    driver::ChooseState(f, QStringLiteral("Čad"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Čad"));
}

void AccessibilityTest::raisedTwoLeftToTheAreaCaption() {
    // The caption says "km²" as a whole; the small "2" over it is not read again.
    Tf f;
    driver::Show(f);
    f.PageControl1->setCurrentIndex(2);
    driver::ChooseState(f, QStringLiteral("Slovensko"));
    QVERIFY(f.Label13->isVisible());
    QAccessibleInterface* two = Interface(f.Label13);
    QVERIFY(two);
    QVERIFY(two->state().invisible);
    QVERIFY(two->text(QAccessible::Name).isEmpty());
    QCOMPARE(Name(f.Label12), QStringLiteral("Rozloha v km²:"));
    QVERIFY(!Interface(f.Label12)->state().invisible);
    QCOMPARE(f.Label13->text(), QStringLiteral("2"));
}

GLOBINA_UI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

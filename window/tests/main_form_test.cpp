// SPDX-License-Identifier: MIT
// The window on the offscreen platform: its controls as designed, focus and
// keys, the commands, the retained surface and the reporting of failures.
#include "main_form.h"
#include "buying_panel_design.h"
#include "buying_panel_view.h"
#include "offscreen_screen.h"
#include "qt_translation.h"

#include "press_calcola.h"
#include "segment_pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

const QColor red(255, 0, 0);

// A pixel of a grabbed image, addressed in the window's logical pixels
// whatever the device pixel ratio.
QColor pixel(const QImage &image, QPoint logical)
{
    return image.pixelColor(logical * image.devicePixelRatio());
}

QString separator() { return QLocale::system().decimalPoint(); }
QString other_separator() { return separator() == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(","); }

// The red segments one press draws for these inputs, from the core itself.
std::vector<Plot_segment> red_segments(const std::string &ripple, Mains_frequency frequency = Mains_frequency::hz_50)
{
    std::vector<Plot_segment> curve;
    for (const Plot_segment &segment :
         press_calcola({{"12", "1", ripple}, frequency == Mains_frequency::hz_50, "."}).segments)
        if (segment.colour == Plot_colour::red)
            curve.push_back(segment);
    return curve;
}

// WCAG's contrast ratio of two colours, from 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of what is drawn in `area` of the widget (its text, at the
// core of the glyphs) against the widget's background.
double text_contrast(QWidget *widget, const QRect &area, const QColor &background)
{
    const QImage image = widget->grab(area).toImage();
    double highest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            highest = std::max(highest, contrast(image.pixelColor(x, y), background));
    return highest;
}

// The colours of a dark desktop theme: light text on dark faces.
QPalette dark_palette()
{
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(role, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    return palette;
}

// Everything the design places or draws lies within this, in logical pixels.
constexpr QSize design_size(1351, 661);

} // namespace

class Main_form_test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opens_maximized_with_its_title();
    void takes_its_icon_after_its_first_frame();
    void has_the_designed_controls_data();
    void has_the_designed_controls();
    void starts_with_blank_fields_and_fifty_hertz();
    void draws_the_schematic_for_the_screens_pixels();
    void moves_focus_in_tab_order();
    void keeps_the_options_one_group();
    void triggers_no_command_from_a_field_and_enter_presses_a_focused_button();
    void names_its_controls_for_screen_readers();

    void calculates_shows_and_draws();
    void sixty_hertz_changes_only_the_capacitance();
    void reads_numbers_with_the_locales_separator();
    void draws_each_press_over_the_previous_ones();
    void draws_exactly_the_pixels_of_the_segments();
    void draws_lines_of_one_width_at_any_ratio();
    void keeps_the_drawing_through_minimize_resize_and_restore();
    void shows_a_long_result_from_its_first_digit();

    void scrolls_only_when_the_design_does_not_fit();
    void paints_no_frame_with_scroll_bars_it_no_longer_needs();
    void brings_each_control_into_view_with_tab();
    void scrolls_to_every_part_of_the_diagram();

    void draws_the_diagram_legibly_in_any_scheme_data();
    void draws_the_diagram_legibly_in_any_scheme();
    void keeps_text_on_fixed_backgrounds_readable_data();
    void keeps_text_on_fixed_backgrounds_readable();
    void speaks_italian_in_qt_own_texts();

    void reports_a_failure_and_goes_on_data();
    void reports_a_failure_and_goes_on();
    void reports_in_a_box_wide_enough_for_its_whole_title();
    void draws_the_axes_before_a_failure();

    void shows_what_to_buy_outside_the_design();
    void answers_for_the_users_own_transformer();
    void answers_for_the_users_regulator();
    void reads_what_to_buy_as_a_table();
    void rings_what_to_buy_while_it_has_the_focus();
    void copies_what_to_buy_a_row_a_line();
    void keeps_what_to_buy_in_sight_after_a_press();
    void says_its_answer_is_stale_until_the_next_press();
    void saves_the_design_and_the_panel_on_one_pdf_page();

    void esci_closes_the_window();

private:
    template <class Widget> Widget *control(const QString &name) const
    {
        auto *widget = form->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit *field(int index) const { return control<QLineEdit>(QStringLiteral("Text1(%1)").arg(index)); }
    QPushButton *calcola() const { return control<QPushButton>(QStringLiteral("Command1")); }
    // Where a widget stands on the window's client area, wherever it is held.
    QRect on_surface(const QWidget *widget) const
    {
        return {widget->mapTo(form->widget(), QPoint(0, 0)), widget->size()};
    }

    // Types into a field as a user would, over what it holds.
    void type(int index, const QString &text) const
    {
        field(index)->selectAll();
        QTest::keyClicks(field(index), text);
    }
    void fill(const QString &voltage, const QString &current, const QString &ripple) const
    {
        type(0, voltage);
        type(1, current);
        type(2, ripple);
    }
    QString press(QAbstractButton *button);
    // A new window under the desktop theme's palette, after "Calcola" with
    // 12 V, 1 A, 10 %; false if it did not open or reported a failure.
    bool reopen_and_calculate_under(const QPalette &theme)
    {
        form.reset();
        QApplication::setPalette(theme);
        form = std::make_unique<Main_form>();
        form->showMaximized();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        fill("12", "1", "10");
        return press(calcola()).isEmpty();
    }
    QImage window_image() const { return form->grab().toImage(); }

    std::unique_ptr<Main_form> form;
    QPalette desktop_palette;
    QTimer box_watch;
    QString boxes_seen;
    int last_box_width = 0;
};

// Clicks the button. A message box it opens is read and dismissed so that no
// test ever hangs on one; its texts are returned, or nothing if none opened.
QString Main_form_test::press(QAbstractButton *button)
{
    boxes_seen.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    return std::exchange(boxes_seen, QString());
}

void Main_form_test::initTestCase()
{
    desktop_palette = QApplication::palette();
    // Whatever message box opens, in any test, is read and dismissed at
    // once: press() takes what its click opened, and cleanup() fails a test
    // that opened any other.
    connect(&box_watch, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes_seen += box->text() + QLatin1Char('\n') + box->informativeText();
            last_box_width = box->width();
            box->accept();
        }
    });
    box_watch.start(10);
}

void Main_form_test::init()
{
    form = std::make_unique<Main_form>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void Main_form_test::cleanup()
{
    QCoreApplication::processEvents();
    form.reset();
    QApplication::setPalette(desktop_palette);
    QVERIFY2(boxes_seen.isEmpty(), qPrintable(QStringLiteral("a message box no click asked for: ") + boxes_seen));
}

void Main_form_test::opens_maximized_with_its_title()
{
    // Run once with QT_SCALE_FACTOR=2: everything here is in logical pixels.
    QCOMPARE(form->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    QCOMPARE(form->windowTitle(), QStringLiteral("Calcolo Condensatore di filtro."));
    // The program's icon, as the package installs it, in every size up to
    // 128 pixels, once the first frame is drawn.
    QTRY_VERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().availableSizes(),
             QList<QSize>({{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    for (const QSize size : form->windowIcon().availableSizes())
        QCOMPARE(form->windowIcon().pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(QStringLiteral(":/icons/calcolo-condensatore-%1.png").arg(size.width()))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(form->isMaximized());
    // The frame fills the screen's available area, to a pixel rounded away
    // at a fractional ratio.
    const QRect available = form->screen()->availableGeometry();
    QCOMPARE(form->frameGeometry().topLeft(), available.topLeft());
    QVERIFY(std::abs(form->frameGeometry().width() - available.width()) <= 1);
    QVERIFY(std::abs(form->frameGeometry().height() - available.height()) <= 1);
    // Restored, the client area is 4680 x 3195 twips.
    form->showNormal();
    QTRY_COMPARE(form->size(), QSize(312, 213));
}

// The icon is made and handed to the desktop only once the first frame is
// drawn.
void Main_form_test::takes_its_icon_after_its_first_frame()
{
    Main_form unshown;
    QVERIFY(unshown.windowIcon().isNull());
    unshown.show();
    QTRY_VERIFY(!unshown.windowIcon().isNull());
}

void Main_form_test::has_the_designed_controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");  // pixels; an empty size means "sized to its caption"
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("background");  // invalid: the style's own

    const QColor none;
    const QColor light_grey(192, 192, 192);
    const QString arial = QStringLiteral("Arial");
    const QString blank = QStringLiteral(" ");
    const auto row = [](const char *name, const QString &caption, QRect geometry, const QString &family, qreal points,
                        QColor background) {
        QTest::newRow(name) << QString::fromLatin1(name) << caption << geometry << family << points << background;
    };
    // Rows top to bottom; positions are the design's twips divided by 15.
    row("Label1(1)", "Immettere valore di tensione = ", {728, 8, 231, 19}, arial, 12, none);
    row("Text1(0)", blank, {984, 8, 81, 25}, arial, 12, light_grey);
    row("Label2(0)", "V", {1072, 8, 0, 0}, arial, 14.25, none);
    row("Label1(2)", "Immettere valore di corrente = ", {728, 40, 229, 19}, arial, 12, none);
    row("Text1(1)", blank, {984, 40, 81, 25}, arial, 12, light_grey);
    row("Label2(1)", "A", {1072, 40, 0, 0}, arial, 14.25, none);
    row("Label1(0)", "Immettere % ondulazione    =", {728, 72, 225, 19}, arial, 12, none);
    row("Text1(2)", blank, {984, 72, 81, 25}, arial, 12, light_grey);
    row("Label2(2)", "%", {1072, 72, 0, 0}, arial, 14.25, none);
    row("Label1(3)", "Valore del condensatore     =", {728, 104, 225, 19}, arial, 12, none);
    row("Text1(3)", blank, {984, 104, 81, 25}, arial, 12, light_grey);
    row("Label2(3)", "uF", {1072, 104, 0, 0}, arial, 14.25, none);
    row("Label1(4)", "Tensione secondario trasf.   =", {728, 136, 225, 19}, arial, 12, none);
    row("Text1(4)", blank, {984, 136, 81, 25}, arial, 12, light_grey);
    row("Label2(4)", "Veff", {1072, 136, 0, 0}, arial, 14.25, none);
    row("Frame1", "Frequenza di rete", {744, 184, 273, 65}, "Courier New", 12, light_grey);
    row("Option1", "50 Hz", {8, 24, 81, 33}, arial, 14.25, none);  // in the frame
    row("Option2", "60 Hz", {184, 24, 81, 33}, arial, 14.25, none);
    row("Command1", "Calcola", {1200, 32, 97, 41}, arial, 14.25, QColor(128, 255, 255));
    row("Command2", "Esci", {1200, 200, 97, 41}, arial, 15.75, red);
}

void Main_form_test::has_the_designed_controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QColor, background);

    QWidget *widget = control<QWidget>(name);
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);

    QCOMPARE(widget->pos(), geometry.topLeft());
    QCOMPARE(widget->size(), geometry.isEmpty() ? widget->sizeHint() : geometry.size());

    // The design's family where the desktop has it (Debian has not got Arial
    // or Courier New), otherwise its metric-compatible stand-in.
    const QString stand_in =
        family == QLatin1String("Arial") ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Mono");
    const QString named = QFontDatabase::hasFamily(family) ? family : stand_in;
    QCOMPARE(widget->font().family(), named);
    QCOMPARE(QFontInfo(widget->font()).family(), named);
    QCOMPARE(widget->font().pointSizeF(), points);
    QVERIFY(widget->font().bold());

    if (background.isValid())
        QCOMPARE(pixel(widget->grab().toImage(), {geometry.width() - 6, 6}), background);
}

void Main_form_test::starts_with_blank_fields_and_fifty_hertz()
{
    QVERIFY(control<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!control<QRadioButton>(QStringLiteral("Option2"))->isChecked());
    auto *picture = control<QLabel>(QStringLiteral("Picture1"));
    QCOMPARE(picture->geometry(), QRect(24, 8, 537, 225));
    // The schematic is cut off by its box, from its top left corner: inside
    // the one-pixel frame, its top left 535 x 223 pixels. Scaled, it is
    // smoothed, so there only pixels amid their like must keep their colour.
    const QImage shown = picture->grab().toImage();
    const QImage schematic(QStringLiteral(SCHEMATIC));
    const auto amid_its_like = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (schematic.pixel(std::clamp(x + dx, 0, 534), std::clamp(y + dy, 0, 222)) != schematic.pixel(x, y))
                    return false;
        return true;
    };
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < 223; ++y)
        for (int x = 0; x < 535; ++x)
            if (picture->devicePixelRatio() == 1 || amid_its_like(x, y)) {
                ++compared;
                differing += pixel(shown, {x + 1, y + 1}) != schematic.pixelColor(x, y);
            }
    QVERIFY(compared > 535 * 223 / 2);
    QCOMPARE(differing, 0);
}

// Pixels of a drawing in black and blue on white: the share of its ink in
// colours between those, the blur of its edges. Drawn for the screen's
// pixels, its edges stay one device pixel wide: at 200 % less of its ink is
// blurred than in the picture at its own pixels. (At 125 % a two-pixel line
// is two and a half device pixels wide, and more of it is.)
void Main_form_test::draws_the_schematic_for_the_screens_pixels()
{
    const auto blurred_share = [](const QImage &image) {
        int ink = 0;
        int between = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb colour = image.pixel(x, y) & 0xffffff;
                if (colour == 0xffffff)
                    continue;
                ++ink;
                between += colour != 0x000000 && colour != 0x0000ff;
            }
        return double(between) / ink;
    };
    auto *picture = control<QLabel>(QStringLiteral("Picture1"));
    const qreal ratio = picture->devicePixelRatio();
    const QImage shown =
        picture->grab(QRect(1, 1, 535, 223)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(535, 223) * ratio).toSize());
    const QImage own_pixels = QImage(QStringLiteral(SCHEMATIC)).copy(0, 0, 535, 223);
    if (ratio == 1)
        QCOMPARE(shown, own_pixels.convertToFormat(QImage::Format_RGB32));
    else
        QVERIFY2(blurred_share(shown) <= blurred_share(own_pixels),
                 qPrintable(QStringLiteral("%1 of the ink blurred at %2, %3 at 1")
                                .arg(blurred_share(shown))
                                .arg(ratio)
                                .arg(blurred_share(own_pixels))));
}

void Main_form_test::moves_focus_in_tab_order()
{
    // The user's transformer's fields come with the first frame.
    QTRY_VERIFY(form->findChild<QLineEdit *>(QStringLiteral("mains_volts")));
    QCOMPARE(QApplication::focusWidget(), field(0));
    QStringList visited;
    for (int i = 0; i < 18; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The option group is one stop; labels and the frame take no focus.
    // The line's button to the whole panel, the user's transformer, the
    // mains, the user's regulator and "Cosa comprare" come after the
    // design's last stop; the
    // button to a PDF once there is a panel to save.
    QCOMPARE(visited, (QStringList{"Text1(1)", "Text1(2)", "Command1", "Text1(3)", "Text1(4)", "Option1", "Command2",
                                   "Picture1", "show_all", "own_transformer_0", "own_transformer_1",
                                   "own_transformer_2", "mains_volts", "regulator_kind_0", "regulator_0", "regulator_1",
                                   "buying_panel", "Text1(0)"}));
}

void Main_form_test::keeps_the_options_one_group()
{
    auto *option1 = control<QRadioButton>(QStringLiteral("Option1"));
    auto *option2 = control<QRadioButton>(QStringLiteral("Option2"));
    QTest::mouseClick(option2, Qt::LeftButton);
    QVERIFY(option2->isChecked());
    QVERIFY(!option1->isChecked());
    QTest::mouseClick(option1, Qt::LeftButton);
    QVERIFY(option1->isChecked());
    QVERIFY(!option2->isChecked());
}

void Main_form_test::triggers_no_command_from_a_field_and_enter_presses_a_focused_button()
{
    fill("12", "1", "10");
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(field(2), key);
    calcola()->setFocus();
    QTest::keyClick(calcola(), Qt::Key_Escape);
    QTest::qWait(200);
    QCOMPARE(field(3)->text(), QStringLiteral(" "));
    QVERIFY(form->isVisible());

    // Enter on the focused button, from the main keyboard or the keypad.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        field(3)->setText(QStringLiteral(" "));
        calcola()->setFocus();
        QTest::keyClick(calcola(), key, modifiers);
        QTRY_COMPARE(field(3)->text(), QStringLiteral(" 6773.84"));
    }
}

void Main_form_test::names_its_controls_for_screen_readers()
{
    QStringList names;
    for (const char *name : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Option1", "Option2",
                             "Command1", "Command2", "Picture1"}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control<QWidget>(name));
        QVERIFY(accessible);
        names << accessible->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"Immettere valore di tensione (V)", "Immettere valore di corrente (A)",
                                 "Immettere % ondulazione (%)", "Valore del condensatore (uF)",
                                 "Tensione secondario trasf. (Veff)", "Frequenza di rete 50 Hz",
                                 "Frequenza di rete 60 Hz", "Calcola", "Esci", "Schema dell'alimentatore"}));
}

void Main_form_test::calculates_shows_and_draws()
{
    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));
    QCOMPARE(field(4)->text(), QStringLiteral(" 9.52"));

    const QImage image = window_image();
    const QColor foreground = form->palette().color(QPalette::ButtonText);
    const QColor background = form->palette().color(QPalette::Button);
    // The red curve starts at the crest, a pixel above the wave's highest point.
    QCOMPARE(pixel(image, {400, 350}), red);
    QCOMPARE(pixel(image, {916, red_segments("10").back().y1}), red);
    for (const QPoint axis : {QPoint(100, 650), QPoint(500, 650), QPoint(1349, 650), QPoint(100, 400), QPoint(100, 301)})
        QCOMPARE(pixel(image, axis), foreground);
    for (const QPoint empty : {QPoint(50, 500), QPoint(400, 340), QPoint(1500, 650), QPoint(800, 700)})
        QCOMPARE(pixel(image, empty), background);
}

// "Cosa comprare": filled by a press that succeeds, emptied by one that
// fails, selectable, and never inside the design's area: below it in a
// window too narrow for both, beside it in one wide enough.
void Main_form_test::shows_what_to_buy_outside_the_design()
{
    auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
    const QRect design_area(QPoint(0, 0), design_size);
    QVERIFY(panel->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(!panel->text().contains(QStringLiteral("uF")));

    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(
        QString::fromUtf8("Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:")));
    QVERIFY(panel->text().contains(QString::fromUtf8("10000\u00A0uF (E12)")));
    QVERIFY(!on_surface(panel).intersects(design_area));
    // Nothing of the design's area changes with the panel beside it.
    const QImage with_panel = form->widget()->grab(design_area).toImage();
    panel->hide();
    QCOMPARE(form->widget()->grab(design_area).toImage(), with_panel);
    panel->show();

    for (const QSize size : {QSize(900, 600), QSize(2400, 900)}) {
        form->showNormal();
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
        const QRect place = on_surface(panel);
        QVERIFY(!place.intersects(design_area));
        const bool beside = size.width() >= design_size.width() + place.width() + 2 * design::buying_panel::gap;
        QCOMPARE(place.left() >= design_size.width(), beside);
        QCOMPARE(place.top() >= design_size.height(), !beside);
    }

    type(1, "uno");
    QVERIFY(!press(calcola()).isEmpty());
    QVERIFY(!panel->text().contains(QStringLiteral("Per 12 V")));
    fill("12", "7", "10");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(QStringLiteral("Nessun consiglio: oltre 6 A")));
}

// The user's transformer's fields stand above the panel, outside the
// design, each named by its label; given, the panel answers for that
// transformer, and a field it cannot take is named there while the design's
// results stand.
void Main_form_test::answers_for_the_users_own_transformer()
{
    QTRY_VERIFY(form->findChild<QLineEdit *>(QStringLiteral("mains_volts")));
    auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
    auto *fields = control<QWidget>(QStringLiteral("own_transformer"));
    const auto own = [this](int index) { return control<QLineEdit>(QStringLiteral("own_transformer_%1").arg(index)); };
    auto *mains = control<QLineEdit>(QStringLiteral("mains_volts"));
    const QRect design_area(QPoint(0, 0), design_size);
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(own(index));
        QCOMPARE(accessible->text(QAccessible::Name),
                 QString::fromUtf8(design::buying_panel::own_fields[static_cast<std::size_t>(index)].data()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(mains)->text(QAccessible::Name), QStringLiteral("Veff di rete"));
    QCOMPARE(mains->placeholderText(), QStringLiteral("230"));
    for (const QSize size : {QSize(900, 600), QSize(2400, 900)}) {
        form->showNormal();
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
        QVERIFY(!on_surface(fields).intersects(design_area));
        QVERIFY(on_surface(fields).bottom() < on_surface(panel).top());
        QCOMPARE(on_surface(fields).left(), on_surface(panel).left() + Buying_panel_view::margin);
    }
    form->showMaximized();

    fill("12", "1", "10");
    QTest::keyClicks(own(0), "12");
    QTest::keyClicks(own(1), "30");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(QString::fromUtf8("50 Hz, con il tuo trasformatore:")));
    QVERIFY(panel->text().contains(
        QString::fromUtf8("Il tuo trasformatore (12 Veff, 30 VA) basta per 1 A: 1.93 A eff. su 2.50 nominali.")));
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));

    own(1)->selectAll();
    QTest::keyClicks(own(1), "trenta");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(QString::fromUtf8("Il tuo trasformatore: VA «trenta» non è un numero")));
    QVERIFY(panel->text().contains(QString::fromUtf8("10.8 Veff a pieno carico")));
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));

    // The primary's fuse at the mains' voltage typed, or what is wrong with it.
    QVERIFY(panel->text().contains(QString::fromUtf8("T\u00A0315\u00A0mA, 5\u00D720\u00A0mm, 250\u00A0V")));
    QVERIFY(panel->text().contains(QString::fromUtf8("primario 0.107\u00A0A eff. a 230\u00A0V")));
    QTest::keyClicks(mains, "120");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(QString::fromUtf8("T\u00A0250\u00A0mA, 5\u00D720\u00A0mm, 250\u00A0V")));
    QVERIFY(panel->text().contains(QString::fromUtf8("primario 0.205\u00A0A eff. a 120\u00A0V")));
    QTest::keyClicks(mains, "0");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(QStringLiteral("Veff di rete va da 100 a 250")));
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));
    mains->clear();
    // Nothing of the design's area changes with the fields beside it.
    const QImage with_fields = form->widget()->grab(design_area).toImage();
    fields->hide();
    QCOMPARE(form->widget()->grab(design_area).toImage(), with_fields);
    fields->show();
}

// The regulator's kind, output and air, named for screen readers; a
// regulator picked answers for it, in rows of its own; a field it cannot
// take is named and the panel answered without it.
void Main_form_test::answers_for_the_users_regulator()
{
    QTRY_VERIFY(form->findChild<QGroupBox *>(QStringLiteral("regulator_kind")));
    auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
    auto *kinds = control<QGroupBox>(QStringLiteral("regulator_kind"));
    const auto kind = [this](int index) { return control<QRadioButton>(QStringLiteral("regulator_kind_%1").arg(index)); };
    const auto field_of = [this](int index) { return control<QLineEdit>(QStringLiteral("regulator_%1").arg(index)); };
    QStringList names;
    for (QWidget *widget : std::initializer_list<QWidget *>{kinds, kind(0), kind(1), field_of(0), field_of(1)})
        names << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{"Tipo", "nessuno", "78xx (fisso, positivo)", "Tensione d'uscita (V)",
                                 QString::fromUtf8("Aria intorno (\u00B0C)")}));
    QVERIFY(kind(0)->isChecked());
    QCOMPARE(field_of(1)->placeholderText(), QStringLiteral("45"));

    fill("12", "1", "10");
    kind(0)->setFocus();
    QTest::keyClick(kind(0), Qt::Key_Right);
    QVERIFY(kind(1)->isChecked());
    QTest::keyClicks(field_of(0), "12");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(QString::fromUtf8("50 Hz, con il tuo 7812 a 12 V:")));
    QVERIFY(panel->text().contains(QString::fromUtf8("mancano 4.48 V: non basta; scrivi almeno 17.9 V")));
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->child(3)->tableInterface()->rowCount(),
             static_cast<int>(design::buying_panel::row_count));

    field_of(0)->selectAll();
    QTest::keyClicks(field_of(0), "dodici");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(panel->text().contains(
        QString::fromUtf8("Il tuo regolatore: Tensione d'uscita (V) «dodici» non è un numero.")));
    QVERIFY(!panel->text().contains(QStringLiteral("Regolatore: margine")));
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));
    field_of(0)->clear();
    kind(0)->setChecked(true);
}

// Through the accessibility interface a screen reader finds a section
// named by the title: its heading, the line of inputs (and the notice where
// there is one), and a table of a row for each figure, the label the row's
// header and the value its cell. After each press it is told the panel's
// first figure, or its notice: the section's description holds it. (The
// offscreen platform has no accessibility bridge to carry the events: the
// end-to-end test hears them.)
void Main_form_test::reads_what_to_buy_as_a_table()
{
    auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
    const auto texts = [](QAccessibleInterface *parent) {
        QStringList children;
        for (int index = 0; index < parent->childCount(); ++index)
            children << parent->child(index)->text(QAccessible::Name);
        return children;
    };

    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    QAccessibleInterface *section = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(section->role(), QAccessible::Section);
    QCOMPARE(section->text(QAccessible::Name), QStringLiteral("Cosa comprare"));
    const Buying_panel shown = press_calcola({{"12", "1", "10"}, true, "."}).buying;
    QCOMPARE(section->childCount(), 4);
    QCOMPARE(section->child(0)->role(), QAccessible::Heading);
    QCOMPARE(texts(section).mid(0, 3),
             (QStringList{QStringLiteral("Cosa comprare"),
                          QString::fromUtf8("Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:"),
                          QString::fromStdString(shown.relation)}));
    QAccessibleInterface *table = section->child(3);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *rows = table->tableInterface();
    QVERIFY(rows);
    QCOMPARE(rows->columnCount(), 2);
    QCOMPARE(rows->rowCount(), static_cast<int>(design::buying_panel::rows_without_regulator));
    for (int row = 0; row < rows->rowCount(); ++row) {
        QAccessibleInterface *header = rows->cellAt(row, 0), *cell = rows->cellAt(row, 1);
        const Buying_row &expected = shown.rows[row];
        QCOMPARE(header->role(), QAccessible::RowHeader);
        QCOMPARE(header->text(QAccessible::Name), QString::fromStdString(expected.label));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name),
                 QString::fromStdString(expected.value + (expected.why.empty() ? "" : "; " + expected.why)));
        QCOMPARE(cell->tableCellInterface()->rowHeaderCells(), QList<QAccessibleInterface *>{header});
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
    }
    QCOMPARE(section->text(QAccessible::Description), QStringLiteral("Cosa comprare: ") + QString::fromStdString(shown.shopping));

    // A negative voltage: the notice, and no table.
    fill("-12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    section = QAccessible::queryAccessibleInterface(panel);
    QCOMPARE(section->childCount(), 3);
    QCOMPARE(section->child(2)->role(), QAccessible::StaticText);
    QVERIFY(section->child(2)->text(QAccessible::Name).startsWith(QStringLiteral("Nessun consiglio:")));
    QCOMPARE(section->text(QAccessible::Description),
             QStringLiteral("Cosa comprare: ") + section->child(2)->text(QAccessible::Name));
}

// A ring of the text's colour, two pixels wide, stands around the panel's
// text while it has the focus, and nowhere else: in a light theme and in a
// dark one.
void Main_form_test::rings_what_to_buy_while_it_has_the_focus()
{
    for (const QPalette &theme : {desktop_palette, dark_palette()}) {
        QVERIFY(reopen_and_calculate_under(theme));
        auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
        const QColor ink = panel->palette().color(QPalette::WindowText);
        const auto ring_pixels = [&] {
            const QImage image = panel->grab().toImage();
            int inked = 0;
            for (int x = 0; x < panel->width(); ++x)
                for (int y : {0, 1, panel->height() - 2, panel->height() - 1})
                    inked += pixel(image, {x, y}) == ink;
            for (int y = 0; y < panel->height(); ++y)
                for (int x : {0, 1, panel->width() - 2, panel->width() - 1})
                    inked += pixel(image, {x, y}) == ink;
            return inked;
        };
        QCOMPARE(ring_pixels(), 0);
        panel->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(panel->hasFocus());
        // Every pixel of the two-pixel band around the edge, corners counted twice.
        QCOMPARE(ring_pixels(), 4 * (panel->width() + panel->height()));
    }
}

// Copied, the panel's text reads as the page copies its table: the title,
// the inputs and how the design's figures lead to these a line each, then a
// row a line, its label and its value apart by a tab, and its why after
// "; ".
void Main_form_test::copies_what_to_buy_a_row_a_line()
{
    auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    const Buying_panel shown = press_calcola({{"12", "1", "10"}, true, "."}).buying;
    QStringList lines{QStringLiteral("Cosa comprare"), QString::fromStdString(shown.inputs),
                      QString::fromStdString(shown.relation)};
    const auto line_of = [](const Buying_row &row) {
        return row.label + "\t" + row.value + (row.why.empty() ? "" : "; " + row.why);
    };
    for (const Buying_row &row : shown.rows)
        lines << QString::fromStdString(line_of(row));
    panel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
    // Dragged from within a row's label to within the next row's value, a
    // selection takes the four cells whole, as rich text selects a table's.
    const Buying_row &row = shown.rows[1], &next = shown.rows[2];
    QTextDocument document;
    document.setHtml(panel->text());
    const int from = document.find(QString::fromStdString(row.label)).selectionStart() + 5;
    const int to = document.find(QString::fromStdString(next.label)).selectionStart() +
                   static_cast<int>(QString::fromStdString(next.label).size()) + 4;
    panel->setSelection(from, to - from);
    QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(line_of(row) + "\n" + line_of(next)));
}

// After a press the line of what to buy is in sight, under the design
// where the panel stands below it, the capacitance with it; F6 shows the
// panel's top, with the focus.
void Main_form_test::keeps_what_to_buy_in_sight_after_a_press()
{
    QTRY_VERIFY(form->findChild<QPushButton *>(QStringLiteral("show_all")));
    auto *line = control<QLabel>(QStringLiteral("buying_line"));
    QVERIFY(line->text().startsWith(QString::fromUtf8("Premi «Calcola»: qui compaiono")));
    fill("12", "1", "10");
    form->horizontalScrollBar()->setValue(0);
    form->verticalScrollBar()->setValue(0);
    QCOMPARE(press(calcola()), QString());
    QVERIFY(line->text().startsWith(QString::fromUtf8("Da comprare: condensatore 10000\u00A0uF 25\u00A0V")));
    const QRect in_sight = form->viewport()->rect();
    const auto seen = [&](const QWidget *widget) { return QRect(widget->mapTo(form->viewport(), QPoint(0, 0)), widget->size()); };
    const QRect place = seen(line);
    QVERIFY2(place.top() >= 0 && place.bottom() <= in_sight.bottom() && place.intersects(in_sight),
             qPrintable(QStringLiteral("the line at %1, %2").arg(place.top()).arg(place.bottom())));
    QVERIFY(in_sight.contains(seen(field(3))));
    QVERIFY(!on_surface(line).intersects(QRect(QPoint(0, 0), design_size)));

    QTest::keyClick(form.get(), Qt::Key_F6);
    auto *panel = control<QLabel>(QStringLiteral("buying_panel"));
    QTRY_VERIFY(panel->hasFocus());
    QVERIFY(in_sight.contains(seen(panel).topLeft()));
    QCOMPARE(control<QPushButton>(QStringLiteral("show_all"))->text(), QStringLiteral("Tutto il pannello (F6)"));
}

// A change to any field a press reads, or to the frequency, leaves the
// answer stale until the next press; before any answer, nothing is.
void Main_form_test::says_its_answer_is_stale_until_the_next_press()
{
    QTRY_VERIFY(form->findChild<QLineEdit *>(QStringLiteral("mains_volts")));
    auto *line = control<QLabel>(QStringLiteral("buying_line"));
    const QString stale = QString::fromUtf8(design::buying_panel::stale.data());
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("own_transformer_0")), "1");
    QVERIFY(line->text() != stale);
    fill("12", "1", "10");
    const std::array<std::function<void()>, 4> changes{
        [&] { QTest::keyClicks(control<QLineEdit>(QStringLiteral("own_transformer_1")), "0"); },
        [&] { QTest::keyClicks(control<QLineEdit>(QStringLiteral("mains_volts")), "1"); },
        [&] { type(2, "5"); },
        [&] { QTest::mouseClick(control<QRadioButton>(QStringLiteral("Option2")), Qt::LeftButton); },
    };
    for (const auto &change : changes) {
        QCOMPARE(press(calcola()), QString());
        QVERIFY(line->text().startsWith(QStringLiteral("Da comprare")));
        change();
        QCOMPARE(line->text(), stale);
    }
}

// Saved as PDF: one A4 page, the design drawn and the panel's words in it;
// nothing to save before a press.
void Main_form_test::saves_the_design_and_the_panel_on_one_pdf_page()
{
    QTRY_VERIFY(form->findChild<QPushButton *>(QStringLiteral("save_pdf")));
    QVERIFY(!control<QPushButton>(QStringLiteral("save_pdf"))->isEnabled());
    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    QVERIFY(control<QPushButton>(QStringLiteral("save_pdf"))->isEnabled());
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("cosa-comprare.pdf"));
    QVERIFY(form->write_pdf(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    QVERIFY(pdf.contains("/MediaBox [0 0 595"));  // A4: 595 x 842 points
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!form->write_pdf(directory.filePath(QStringLiteral("no such folder/cosa-comprare.pdf"))));
}

void Main_form_test::sixty_hertz_changes_only_the_capacitance()
{
    fill("12", "1", "10");
    QTest::mouseClick(control<QRadioButton>(QStringLiteral("Option2")), Qt::LeftButton);
    QCOMPARE(press(calcola()), QString());
    QCOMPARE(field(3)->text(), QStringLiteral(" 5644.77"));
    QCOMPARE(field(4)->text(), QStringLiteral(" 9.52"));
    // The diagram takes the 60 Hz time step too: with the 50 Hz one this
    // pixel of the curve's end would be background.
    QCOMPARE(pixel(window_image(), {916, 380}), red);
}

void Main_form_test::reads_numbers_with_the_locales_separator()
{
    // 1.2e1 volts, 0.1e1 amperes, 10.0 percent, written the user's way.
    fill("1" + separator() + "2e1", "0" + separator() + "1E+1", "10" + separator() + "0");
    QCOMPARE(press(calcola()), QString());
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));

    // The other separator is never taken for a decimal point.
    fill("1" + other_separator() + "2e1", "1", "10");
    QVERIFY(press(calcola()).startsWith(QStringLiteral("Tipo non corrispondente")));
}

void Main_form_test::draws_each_press_over_the_previous_ones()
{
    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    fill("12", "1", "40");
    QCOMPARE(press(calcola()), QString());

    // Past the first half-wave the two curves run far from the wave and from
    // each other: both must still be there.
    const QImage image = window_image();
    for (const char *ripple : {"10", "40"}) {
        int checked = 0;
        for (const Plot_segment &segment : red_segments(ripple)) {
            if (segment.x1 >= 709 && segment.x1 <= 760) {
                QCOMPARE(pixel(image, {segment.x1, segment.y1}), red);
                ++checked;
            }
        }
        QVERIFY(checked > 10);
    }
}

// The rule by which the browser's page writes the diagram's pixels is the
// desktop's own: at a device pixel ratio of 1 the window shows exactly the
// pixels for_each_pixel gives, later segments over earlier ones, and nothing
// else in the diagram's extent.
void Main_form_test::draws_exactly_the_pixels_of_the_segments()
{
    if (form->devicePixelRatio() != 1)
        QSKIP("Qt draws a line two device pixels wide at a ratio of 2");
    const QColor foreground = form->palette().color(QPalette::ButtonText);
    const QColor background = form->palette().color(QPalette::Button);
    QImage expected(window_image().size(), QImage::Format_RGB32);
    expected.fill(background);

    for (const auto &[ripple, frequency] : {std::pair{10.0, Mains_frequency::hz_50}, {0.001, Mains_frequency::hz_60},
                                            {40.0, Mains_frequency::hz_50}, {99.0, Mains_frequency::hz_60}}) {
        fill("12", "1", QLocale::system().toString(ripple, 'g', 6));
        QTest::mouseClick(control<QRadioButton>(frequency == Mains_frequency::hz_50 ? QStringLiteral("Option1")
                                                                                     : QStringLiteral("Option2")),
                          Qt::LeftButton);
        QCOMPARE(press(calcola()), QString());
        const Filter_result result = compute_filter({12, 1, ripple, frequency}, ".");
        const auto axes = axis_segments();
        std::vector<Plot_segment> segments(axes.begin(), axes.end());
        for (const Plot_segment &segment : waveform_segments(result.load_resistance, result.capacitance, 12, frequency))
            segments.push_back(segment);
        for (const Plot_segment &segment : segments)
            for_each_pixel(segment, [&](int x, int y) {
                expected.setPixelColor(x, y, segment.colour == Plot_colour::red ? red : foreground);
            });
    }

    const QImage shown = window_image().convertToFormat(QImage::Format_RGB32);
    const QRect extent(QPoint(diagram_extent.left, diagram_extent.top),
                       QPoint(diagram_extent.right, diagram_extent.bottom));
    int differing = 0;
    for (int y = extent.top(); y <= extent.bottom(); ++y)
        for (int x = extent.left(); x <= extent.right(); ++x)
            differing += shown.pixel(x, y) != expected.pixel(x, y);
    QCOMPARE(differing, 0);
}

// Where a logical pixel is not a whole number of device pixels (125 %,
// 150 %), a line drawn one logical pixel wide is one device pixel here and
// two there, beaded; the diagram's lines keep one width. Counted across the
// red curve's nearly level run, column by column: only where one segment
// steps to the next may a column hold more.
void Main_form_test::draws_lines_of_one_width_at_any_ratio()
{
    fill("12", "1", "1");
    QCOMPARE(press(calcola()), QString());
    const QImage image = window_image();
    const qreal ratio = image.devicePixelRatio();
    const int width = std::max(1, static_cast<int>(ratio));
    int columns = 0;
    int wider = 0;
    for (int column = qRound(420 * ratio); column < qRound(690 * ratio); ++column) {
        int drawn = 0;
        for (int row = qRound(340 * ratio); row < qRound(400 * ratio); ++row)
            drawn += image.pixelColor(column, row) == red;
        if (drawn) {
            ++columns;
            wider += drawn > width;
        }
    }
    QVERIFY(columns > 200 * ratio);
    QVERIFY2(wider * 20 < columns, qPrintable(QStringLiteral("%1 of %2 columns wider than %3 device pixels")
                                                   .arg(wider).arg(columns).arg(width)));
}

void Main_form_test::keeps_the_drawing_through_minimize_resize_and_restore()
{
    // Drawn while the window is far smaller than the diagram...
    form->showNormal();
    QTRY_COMPARE(form->size(), QSize(312, 213));
    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());

    // ...it is all there once the window is large again, and stays there.
    const QColor foreground = form->palette().color(QPalette::ButtonText);
    for (const auto show : {&QWidget::showMaximized, &QWidget::showMinimized, &QWidget::showMaximized}) {
        (form.get()->*show)();
        QCoreApplication::processEvents();
        if (form->isMinimized())
            continue;
        const QImage image = window_image();
        QCOMPARE(pixel(image, {400, 350}), red);
        QCOMPARE(pixel(image, {916, red_segments("10").back().y1}), red);
        QCOMPARE(pixel(image, {1349, 650}), foreground);
    }
}

void Main_form_test::reports_a_failure_and_goes_on_data()
{
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("ripple");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("unreadable_field");  // -1: the calculation failed
    QTest::addColumn<QString>("cause");

    const QString calculation = QStringLiteral("Il calcolo non è possibile con i valori immessi.");
    const QString separator_hint = separator() == QLatin1String(",")
                                       ? QStringLiteral(" Come separatore decimale si usa la virgola, non il punto.")
                                       : QStringLiteral(" Come separatore decimale si usa il punto, non la virgola.");
    QTest::newRow("fields as they start")
        << " " << " " << " " << "Tipo non corrispondente" << 0 << "Il valore di tensione non è un numero.";
    QTest::newRow("a letter in the current")
        << "12" << "1x" << "10" << "Tipo non corrispondente" << 1 << "Il valore di corrente non è un numero.";
    QTest::newRow("ripple with the other separator")
        << "12" << "1" << "1" + other_separator() + "5" << "Tipo non corrispondente" << 2
        << "Il valore di ondulazione non è un numero." + separator_hint;
    QTest::newRow("voltage beyond the double range")
        << "1e400" << "1" << "10" << "Overflow" << 0
        << "Il valore di tensione è fuori dall'intervallo dei numeri ammessi.";
    QTest::newRow("ripple 0") << "12" << "1" << "0" << "Divisione per zero" << -1 << calculation;
    QTest::newRow("ripple 100") << "12" << "1" << "100" << "Argomento non valido" << -1 << calculation;
    QTest::newRow("ripple 250") << "12" << "1" << "250" << "Argomento non valido" << -1 << calculation;
    QTest::newRow("current 0") << "12" << "0" << "10" << "Divisione per zero" << -1 << calculation;
    QTest::newRow("voltage and current 0") << "0" << "0" << "10" << "Overflow" << -1 << calculation;
}

void Main_form_test::reports_a_failure_and_goes_on()
{
    QFETCH(QString, voltage);
    QFETCH(QString, current);
    QFETCH(QString, ripple);
    QFETCH(QString, error);
    QFETCH(int, unreadable_field);
    QFETCH(QString, cause);

    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    fill(voltage, current, ripple);

    const QStringList report = press(calcola()).split(QLatin1Char('\n'));
    QCOMPARE(report.size(), 2);
    QCOMPARE(report[0], error + QLatin1Char('.'));
    QCOMPARE(report[1], cause);

    // The program goes on, the results of the last good press untouched.
    QVERIFY(form->isVisible());
    QCOMPARE(field(3)->text(), QStringLiteral(" 6773.84"));
    QCOMPARE(field(4)->text(), QStringLiteral(" 9.52"));
    if (unreadable_field >= 0) {
        // The window's focus, which it takes back once the box is gone.
        QCOMPARE(form->focusWidget(), field(unreadable_field));
        QCOMPARE(field(unreadable_field)->selectedText(), field(unreadable_field)->text());
    }
}

// Where the program draws the box's title bar itself (Wayland), the title is
// centred in a 14-pixel font, 77 pixels in from either edge: the box is wide
// enough for all of it.
void Main_form_test::reports_in_a_box_wide_enough_for_its_whole_title()
{
    QVERIFY(!press(calcola()).isEmpty());
    QFont title_font = form->font();
    title_font.setPixelSize(14);
    QVERIFY2(last_box_width >= QFontMetrics(title_font).horizontalAdvance(form->windowTitle()) + 2 * 77,
             qPrintable(QString::number(last_box_width)));
}

void Main_form_test::draws_the_axes_before_a_failure()
{
    QVERIFY(press(calcola()).startsWith(QStringLiteral("Tipo non corrispondente")));
    const QImage image = window_image();
    const QColor foreground = form->palette().color(QPalette::ButtonText);
    QCOMPARE(pixel(image, {500, 650}), foreground);
    QCOMPARE(pixel(image, {100, 400}), foreground);
    QCOMPARE(pixel(image, {400, 350}), form->palette().color(QPalette::Button));
    QCOMPARE(field(3)->text(), QStringLiteral(" "));
    QCOMPARE(field(4)->text(), QStringLiteral(" "));
}

void Main_form_test::shows_a_long_result_from_its_first_digit()
{
    // 82 farads: more digits than the field has room for.
    fill("12", "100", "0" + separator() + "1");
    QCOMPARE(press(calcola()), QString());
    QCOMPARE(field(3)->text(), QStringLiteral(" 82105883.21"));
    QCOMPARE(field(3)->toolTip(), QStringLiteral(" 82105883.21"));
    QVERIFY(field(3)->fontMetrics().horizontalAdvance(field(3)->text()) > field(3)->width());

    window_image();  // the field places its text when it is painted
    QCOMPARE(field(3)->cursorPositionAt({4, field(3)->height() / 2}), 0);
    QCOMPARE(field(4)->toolTip(), QStringLiteral(" 9.52"));

    // Against a plain field with the same text: the first digits the same,
    // the cut covered by an ellipsis; a result that fits, the same pixels.
    const auto inside = [](QLineEdit *shown) {
        QLineEdit plain(shown->text());
        plain.setFont(shown->font());
        plain.setPalette(shown->palette());
        plain.resize(shown->size());
        plain.setCursorPosition(0);
        const QRect core = shown->rect().adjusted(3, 3, -3, -3);
        return std::pair{shown->grab(core).toImage().convertToFormat(QImage::Format_RGB32),
                         plain.grab(core).toImage().convertToFormat(QImage::Format_RGB32)};
    };
    QVERIFY(!field(3)->hasFocus());
    const auto [long_shown, long_plain] = inside(field(3));
    const QRect first_digits(0, 0, long_shown.width() / 2, long_shown.height());
    QCOMPARE(long_shown.copy(first_digits), long_plain.copy(first_digits));
    QVERIFY(long_shown != long_plain);
    const auto [short_shown, short_plain] = inside(field(4));
    QCOMPARE(short_shown, short_plain);
}

// These hold on every screen; the test command also runs them on screens
// smaller than the design, and at a device pixel ratio of 1.5.
void Main_form_test::scrolls_only_when_the_design_does_not_fit()
{
    const auto scrolls = [&] {
        return form->horizontalScrollBar()->isVisible() || form->verticalScrollBar()->isVisible();
    };
    // The design and "Cosa comprare", beside it or below it, with the
    // fields it gains after the first frame.
    QTRY_VERIFY(form->findChild<QLineEdit *>(QStringLiteral("mains_volts")));
    const QSize whole = form->widget()->minimumSize();
    QVERIFY(whole.width() >= design_size.width() && whole.height() >= design_size.height());
    const bool fits = form->width() >= whole.width() && form->height() >= whole.height();
    // The scroll bars come and go once the window has settled at its size.
    QTRY_COMPARE(scrolls(), !fits);
    if (fits)  // the client area is the window's, as designed
        QCOMPARE(form->widget()->geometry(), form->rect());

    // The restored window scrolls over the whole design and the panel.
    form->showNormal();
    QTRY_COMPARE(form->size(), QSize(312, 213));
    QTRY_VERIFY(scrolls());
    const QSize restored_whole = form->widget()->minimumSize();
    QCOMPARE(form->horizontalScrollBar()->maximum() + form->viewport()->width(), restored_whole.width());
    QCOMPARE(form->verticalScrollBar()->maximum() + form->viewport()->height(), restored_whole.height());
}

// Restored to maximized, the window's first frame at its new size already
// shows the whole design, with no scroll bars left over from the small size.
void Main_form_test::paints_no_frame_with_scroll_bars_it_no_longer_needs()
{
    const QSize whole = form->widget()->minimumSize();
    if (form->width() < whole.width() || form->height() < whole.height())
        QSKIP("the maximized window is smaller than the design and its panel: it scrolls");
    const auto scrolls = [&] {
        return form->horizontalScrollBar()->isVisible() || form->verticalScrollBar()->isVisible();
    };
    form->showNormal();
    QTRY_VERIFY(scrolls());

    struct Frame_watcher : QObject {
        std::function<bool()> stale;
        int stale_frames = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && stale())
                ++stale_frames;
            return false;
        }
    } watcher;
    watcher.stale = [&] {
        const QSize needed = form->widget()->minimumSize();
        return form->width() >= needed.width() && form->height() >= needed.height() && scrolls();
    };
    form->widget()->installEventFilter(&watcher);
    form->showMaximized();
    QTRY_VERIFY(!scrolls());
    QTest::qWait(100);
    QCOMPARE(watcher.stale_frames, 0);
}

void Main_form_test::brings_each_control_into_view_with_tab()
{

    for (int stop = 0; stop < 10; ++stop) {
        QWidget *focused = QApplication::focusWidget();
        const QRect shown(focused->mapTo(form->viewport(), QPoint(0, 0)), focused->size());
        QVERIFY2(form->viewport()->rect().contains(shown), qPrintable(focused->objectName()));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void Main_form_test::scrolls_to_every_part_of_the_diagram()
{
    fill("12", "1", "10");
    QCOMPARE(press(calcola()), QString());
    const QColor foreground = form->palette().color(QPalette::ButtonText);

    // Scrolled to the design's far corner (the panel may reach further down),
    // the ends of the axis and of the curve are on screen, each at its place
    // in the design less the scrolled distance.
    form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
    form->verticalScrollBar()->setValue(std::max(0, design_size.height() - form->viewport()->height()));
    const QPoint scrolled(form->horizontalScrollBar()->value(), form->verticalScrollBar()->value());
    const QImage image = form->viewport()->grab().toImage();
    QCOMPARE(pixel(image, QPoint(1349, 650) - scrolled), foreground);
    QCOMPARE(pixel(image, QPoint(916, red_segments("10").back().y1) - scrolled), red);

    // And back at the origin, the schematic's corner.
    form->horizontalScrollBar()->setValue(0);
    form->verticalScrollBar()->setValue(0);
    const QWidget *picture = control<QLabel>(QStringLiteral("Picture1"));
    QCOMPARE(picture->mapTo(form.get(), QPoint(0, 0)), QPoint(24, 8));
}

void Main_form_test::draws_the_diagram_legibly_in_any_scheme_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<bool>("face_kept");
    QTest::newRow("light theme") << desktop_palette << true;
    QTest::newRow("dark theme") << dark_palette() << true;
    // A grey face under white text, as a browser's dark scheme has: the red
    // would stand out at 1.33:1.
    QPalette grey = dark_palette();
    grey.setColor(QPalette::Button, QColor(107, 107, 107));
    grey.setColor(QPalette::Window, QColor(107, 107, 107));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
        grey.setColor(role, Qt::white);
    QTest::newRow("grey dark theme") << grey << false;
}

// The red curve and the foreground stand out from the face behind them by
// 3:1 at least, the foreground, which is also the prompts' colour, by 4.5:1.
void Main_form_test::draws_the_diagram_legibly_in_any_scheme()
{
    QFETCH(QPalette, theme);
    QFETCH(bool, face_kept);
    QVERIFY(reopen_and_calculate_under(theme));

    const QImage image = window_image();
    const QColor face = pixel(image, QPoint(50, 500));
    QCOMPARE(face == theme.color(QPalette::Button), face_kept);
    QCOMPARE(pixel(image, QPoint(400, 350)), red);
    QVERIFY2(contrast(red, face) >= 3, qPrintable(face.name()));
    QVERIFY2(contrast(pixel(image, QPoint(500, 650)), face) >= 4.5, qPrintable(face.name()));
}

void Main_form_test::keeps_text_on_fixed_backgrounds_readable_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::newRow("light theme") << desktop_palette;
    QTest::newRow("dark theme") << dark_palette();
}

void Main_form_test::keeps_text_on_fixed_backgrounds_readable()
{
    QFETCH(QPalette, theme);
    QVERIFY(reopen_and_calculate_under(theme));
    type(0, "12");  // leaves the focus in the first field: no outline on a button

    const QColor light_grey(192, 192, 192);
    auto *frame = control<QGroupBox>(QStringLiteral("Frame1"));
    auto *option1 = control<QRadioButton>(QStringLiteral("Option1"));
    auto *option2 = control<QRadioButton>(QStringLiteral("Option2"));
    const auto caption_of = [](QRadioButton *option) {
        QStyleOptionButton style_option;
        style_option.initFrom(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style_option, option);
    };
    const auto indicator_centre = [](QRadioButton *option) {
        QStyleOptionButton style_option;
        style_option.initFrom(option);
        const QRect indicator =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style_option, option);
        return option->grab().toImage().pixelColor(indicator.center() * option->devicePixelRatio());
    };
    const auto inside_border = [](QWidget *widget) { return widget->rect().adjusted(4, 4, -4, -4); };
    auto *esci = control<QPushButton>(QStringLiteral("Command2"));

    const struct {
        const char *name;
        QWidget *widget;
        QRect text_area;
        QColor background;
    } controls[] = {
        {"voltage field", field(0), inside_border(field(0)), light_grey},
        {"capacitance field", field(3), inside_border(field(3)), light_grey},
        {"frame title", frame, QRect(0, 0, frame->width(), option1->y()), light_grey},
        {"50 Hz", option1, caption_of(option1), light_grey},
        {"60 Hz", option2, caption_of(option2), light_grey},
        {"Calcola", calcola(), inside_border(calcola()), QColor(128, 255, 255)},
        {"Esci", esci, inside_border(esci), red},
    };
    QStringList unreadable;
    for (const auto &c : controls) {
        const double ratio = text_contrast(c.widget, c.text_area, c.background);
        if (ratio < 4.5)  // WCAG AA
            unreadable << QStringLiteral("%1 %2 : 1").arg(QLatin1String(c.name)).arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String(", "))));

    // The selected option is the one with the dark dot.
    const QColor selected = indicator_centre(option1);
    const QColor unselected = indicator_centre(option2);
    QVERIFY2(selected.lightness() < unselected.lightness() && contrast(selected, unselected) >= 4.5,
             qPrintable(selected.name() + QLatin1Char(' ') + unselected.name()));
}

void Main_form_test::speaks_italian_in_qt_own_texts()
{
    const std::unique_ptr<QMenu> menu(field(0)->createStandardContextMenu());
    QStringList actions;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            actions << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    QCOMPARE(actions, (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}));
}

void Main_form_test::esci_closes_the_window()
{
    QCOMPARE(press(control<QPushButton>(QStringLiteral("Command2"))), QString());
    QVERIFY(!form->isVisible());
}

int main(int argc, char *argv[])
{
    use_offscreen_screen_unless_set();
    QApplication application(argc, argv);
    install_qt_italian_translation(application);
    Main_form_test test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_form_test.moc"

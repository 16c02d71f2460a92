// Checklist:
// - a picture-button control as a screen reader sees it: a tool bar whose children are its shown buttons
// - each button a push button, named by PictureButtonWidget::AccessibleButtonName and described by its
//   tooltip, focused while the control
//   has the focus on it, unavailable while off, its place on the screen; its press action clicks it
// - Install: the factory that gives every PictureButtonWidget this interface, once per program

#include "platform/qt/PictureButtonAccessible.h"

#include "platform/qt/PictureButtonWidget.h"

#include <QPointer>
#include <vector>

namespace platform::qt {

namespace {

// The buttons a screen reader can find: those of the shown set that are not hidden.
std::vector<const PictureButtonWidget::Button*> Findable(const PictureButtonWidget& widget) {
    // The pointers refer into the widget's own button list, so they hold only until that list
    // changes; callers use them at once and keep none.
    std::vector<const PictureButtonWidget::Button*> buttons;
    for (const PictureButtonWidget::Button& button : widget.ShownButtons()) {
        // A button that is off but still drawn stays in the list and is reported as disabled. With
        // A on, B hidden and C on, child 0 is A and child 1 is C.
        if (button.state != PictureButtonWidget::kOffHidden)
            buttons.push_back(&button);
    }
    return buttons;
}

// One button as an accessible child. It keeps the button's name, not a pointer, and looks the
// button up on each call, so a change of the shown set cannot leave it dangling: it turns invalid,
// with empty text and rectangle.
class ButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ButtonAccessible(PictureButtonWidget* widget, QAccessibleInterface* parent, std::string name)
        : m_widget(widget), m_parent(parent), m_name(std::move(name)) {}

    bool isValid() const override { return m_widget && Button() != nullptr; }
    // A button is no QObject, so Qt cannot find this interface through one; child() registers it
    // by id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        const PictureButtonWidget::Button* button = Button();
        if (!button)
            return {};
        if (kind == QAccessible::Name)
            return QString::fromStdString(m_widget->AccessibleButtonName(m_name));
        if (kind == QAccessible::Description)
            return QString::fromStdString(button->toolTip);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const PictureButtonWidget::Button* button = Button();
        if (!button)
            return {};
        // The button's place is relative to the control: with the control's corner at (100, 50) on
        // the screen, a button at (10, 5) is reported at (110, 55).
        return {m_widget->mapToGlobal(QPoint(button->place.x, button->place.y)),
                QSize(button->Width(), button->Height())};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const PictureButtonWidget::Button* button = Button();
        state.focusable = true;
        state.disabled = button && button->state != PictureButtonWidget::kOn;
        // Qt's focus stays on the whole control, so the button counts as focused only if its name
        // also matches the set's.
        state.focused = m_widget && m_widget->hasFocus() && m_widget->FocusedButton() == m_name;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*, because the action base lies at a
        // different address from the first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && m_widget)
            m_widget->Press(m_name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const PictureButtonWidget::Button* Button() const {
        return m_widget ? m_widget->ShownButton(m_name) : nullptr;
    }

    // Becomes null by itself when the widget is destroyed, which the null checks above rely on.
    QPointer<PictureButtonWidget> m_widget;
    // A plain pointer suffices, as the parent deletes its buttons' interfaces in its destructor.
    QAccessibleInterface* m_parent;
    std::string m_name;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<PictureButtonWidget*>(object))
        return new PictureButtonAccessible(widget);
    // Null tells Qt to go on to its other factories.
    return nullptr;
}

} // namespace

PictureButtonAccessible::PictureButtonAccessible(PictureButtonWidget* widget)
    : QAccessibleWidget(widget, QAccessible::ToolBar) {}

PictureButtonAccessible::~PictureButtonAccessible() {
    for (const auto& [name, id] : m_buttons)
        QAccessible::deleteAccessibleInterface(id);
}

void PictureButtonAccessible::Install() {
    // Every PictureButtonWidget constructor calls Install; the static's initialiser runs on the
    // first call only.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    static_cast<void>(installed);
}

PictureButtonWidget& PictureButtonAccessible::Widget() const {
    // The cast holds because the constructor takes nothing but a PictureButtonWidget.
    return *static_cast<PictureButtonWidget*>(widget());
}

int PictureButtonAccessible::childCount() const {
    return static_cast<int>(Findable(Widget()).size());
}

QAccessibleInterface* PictureButtonAccessible::child(int index) const {
    const std::vector<const PictureButtonWidget::Button*> buttons = Findable(Widget());
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return nullptr;
    const std::string& name = buttons[static_cast<size_t>(index)]->name;
    // Looking up by name gives a button the same interface even after its index shifts, and
    // indexOfChild depends on that identity.
    const auto known = m_buttons.find(name);
    if (known != m_buttons.end())
        return QAccessible::accessibleInterface(known->second);
    auto* button = new ButtonAccessible(&Widget(), const_cast<PictureButtonAccessible*>(this), name);
    // Registering hands ownership to Qt's cache; the id kept here is what the destructor uses to
    // delete it.
    m_buttons.emplace(name, QAccessible::registerAccessibleInterface(button));
    return button;
}

int PictureButtonAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        // Compares pointers, creating missing interfaces on the way; an interface that is not a
        // current child gives -1.
        if (this->child(index) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* PictureButtonAccessible::focusChild() const {
    if (!Widget().hasFocus())
        return nullptr;
    const std::vector<const PictureButtonWidget::Button*> buttons = Findable(Widget());
    for (size_t index = 0; index < buttons.size(); ++index) {
        // This index suits child() because both count through Findable. A focused name that is
        // hidden or absent matches nothing and gives null.
        if (buttons[index]->name == Widget().FocusedButton())
            return child(static_cast<int>(index));
    }
    return nullptr;
}

} // namespace platform::qt

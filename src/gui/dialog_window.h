#pragma once
// The window of one loaded dialog: a widget per field at the field's place, kept equal to the
// model, and the user's actions on them handed to the model as user actions.

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/control.h"
#include "model/dialog.h"
#include "model/types.h"
#include "model/user.h"

namespace gui {

class QtFrontEnd;

class DialogWindow final : public QWidget {
 public:
  DialogWindow(QtFrontEnd& frontEnd, model::Dialog& dialog);
  ~DialogWindow() override;

  model::Dialog& dialog() const { return dialog_; }
  QWidget* widgetFor(const model::Control& c) const;

  // Mirrors one change of the model.
  void controlChanged(model::Control& c, model::Prop p);
  // Caption, size, place and colour of the window itself.
  void applyDialog();
  // Shows the window as the model shows the dialog (modal or not).
  void present();
  // Back to what the model holds for the field's value, after a user action the model may have
  // refused or changed.
  void refresh(model::Control& c);

  // The dialog was unloaded: the window no longer reads or writes the model.
  void markDead() { dead_ = true; }
  bool dead() const { return dead_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  // Tab and Shift+Tab: the model's focus order decides where the focus goes.
  bool focusNextPrevChild(bool next) override;

 private:
  struct View {
    model::Control* control = nullptr;
    QWidget* widget = nullptr;
    QWidget* focusTarget = nullptr;  // the widget that takes typing (the line edit of a combo)
    bool symbol = false;             // Symbol font: Latin letters shown as Greek
    bool rightToLeft = false;
    QFont font;     // of the design; a caption that does not fit may be shown smaller
    int shift = 0;  // a frame: pixels its fields are moved down to clear its caption
  };

  void build();
  QWidget* create(View& v, QWidget* parent);
  void connectUser(View& v);
  void applyAll(View& v);
  void apply(View& v, model::Prop p);
  void applyGeometry(View& v);
  void applyColours(View& v);
  void applyText(View& v);
  void applyValue(View& v);
  void applyList(View& v);
  void applyGrid(View& v);
  void applyRange(View& v);
  void applyFocus(View& v);
  void applyTabOrder();
  // A caption wider than its field: the field reaches into free room beside it, toward where
  // its text runs; what still does not fit is shown in a smaller font.
  void fitCaption(View& v);
  int captionShortfall(const View& v) const;
  int roomBeside(const View& v, bool towardRight) const;
  // A frame whose first fields would sit on its caption or top line moves its fields down,
  // as far as the room below its last field allows.
  void clearCaption(View& frame);
  // Where the fields of a container may lie: inside a picture box's border.
  static QRect bounds(const QWidget& container);
  // A vertical line runs along the side of the field where its text ends.
  bool abutsLine(const View& v, Qt::Alignment a) const;
  QPoint origin(const model::Control* container) const;
  View* viewOf(QObject* o) const;
  // Runs a user action on the model through the front-end's guard, then shows what the model
  // holds for `c`.
  void act(model::Control* c, const std::function<void()>& action);
  // A key the model handles (Tab, the arrows on an option, Enter on a command button).
  void key(model::user::Key k);

  QtFrontEnd& frontEnd_;
  model::Dialog& dialog_;
  std::vector<std::unique_ptr<View>> views_;
  std::unordered_map<const model::Control*, View*> byControl_;
  QHash<QObject*, View*> byObject_;
  bool dead_ = false;
  bool placed_ = false;
  bool justShown_ = false;
  int shownLeft_ = 0, shownTop_ = 0;
  model::Color shownBack_ = model::kDefaultColor;
};

}  // namespace gui

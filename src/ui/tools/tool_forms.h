/*
 * Gives construction tools window classes of their own on top of ControlLineWindow. The classes
 * add no fields and override nothing, so a change in behaviour belongs in the base class and only
 * construction differs here. Q_OBJECT gives each class its own meta-object, so className() and
 * qobject_cast can tell the windows apart at run time.
 */
#pragma once
// The control-line windows of the construction tools: the generic window
// with each tool's title, picture and field place.
#include "ui/tools/control_line_window.h"

namespace epure {

class TPIXEL_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TPIXEL_FORM(AppContext& context);
};

class TLINE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TLINE_FORM(AppContext& context);
};

class TCIRCLE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCIRCLE_FORM(AppContext& context);
};

class TCROSSLINES_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCROSSLINES_FORM(AppContext& context);
};

class TDISTANCE_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TDISTANCE_FORM(AppContext& context);
};

class TCROSSLINCIR_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCROSSLINCIR_FORM(AppContext& context);
};

class TCROSSCIRCIR_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCROSSCIRCIR_FORM(AppContext& context);
};

class TCORNER_FORM : public ControlLineWindow {
  Q_OBJECT
 public:
  explicit TCORNER_FORM(AppContext& context);
};

}  // namespace epure

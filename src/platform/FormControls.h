#pragma once
// Every control of the window, built from the design table: `w.Label51`,
// `w.Image6`, … and a lookup by design name.
#include "Design.h"
#include "controls/Controls.h"

struct Controls {
    explicit Controls(ControlHost& h) : host_(h) {}
    ControlHost& host_;
    ControlRegistry registry;
#define CONTROL_MEMBER(kind, name, parent, l, t, w, h, props)                                                      \
    kind name{host_, registry, #name, #parent, QRect(l, t, w, h), props};
    FORM_DESIGN(CONTROL_MEMBER)
#undef CONTROL_MEMBER
    Control* find(const QString& name) const { return registry.find(name); }
};

#pragma once

class QWidget;

namespace velto::frontend {

// Shows Tomlinson adhesion graph A, B or C (`graph` 1 .. 3) in a modal window with a "Close"
// button: the adhesion factor against the undrained shear strength, one curve per embedment
// ratio, drawn from the charts the FHWA computation uses.
void ShowAdhesionChart(QWidget* parent, int graph);

}  // namespace velto::frontend

#pragma once
// What must hold of the window between any two actions, whatever order of
// clicks led there: the series the results grid shows never counts more
// rows than measurements, every row it shows is whole, and the count of
// methods done is the sum of the three flags (or 0 from the start of a
// series to its first comparison). A driver checks them after every action.
#include <QStringList>

class TForm1;

// The faults found, each as a short sentence; empty when all hold.
QStringList stateFaults(const TForm1& form);

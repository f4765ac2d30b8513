#pragma once
// The functions areameter-charts exports, one per interface it offers
// (platform/ChartsModule.h names them); everything else in it stays hidden.
#include <QtGlobal>

#define AREA_MODULE_ENTRY extern "C" Q_DECL_EXPORT

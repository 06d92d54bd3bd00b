#pragma once
// The columns of the database tables as the data module's fields and update statements see them,
// in the tables' own order.
#include <span>

#include "dataset/Value.h"

namespace dmcolumns {

struct Column {
    const char* name;
    dataset::FieldType type;
    int size;  // characters, for text columns
    bool notNull;
};

std::span<const Column> Compra();
std::span<const Column> CompraItem();
std::span<const Column> Pessoa();
std::span<const Column> Fornecedores();
std::span<const Column> ContasP();
std::span<const Column> TabDes();
std::span<const Column> Usuarios();
// CentroCusto and TempCentroCusto share their three columns.
std::span<const Column> CentroCusto();
std::span<const Column> PagarCentroCusto();

}  // namespace dmcolumns

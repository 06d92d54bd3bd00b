#pragma once
// The code tables of the document: the lookups, the tax codes and the codes of the other
// fields (the remaining fields are in nfeConversaoNFe.h).
#include "nfeCodeTable.h"
#include "nfeConversaoCampos.h"
#include "nfeConversaoImpostos.h"

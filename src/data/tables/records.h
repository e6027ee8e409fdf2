// The records of all the tables that the game reads.
#pragma once

#include "data/tables/battle_records.h"
#include "data/tables/hero_records.h"
#include "data/tables/item_records.h"
#include "data/tables/language_record.h"
#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "data/tables/town_records.h"

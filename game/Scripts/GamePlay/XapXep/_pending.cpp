/*
 * Defines three sort level template functions that each return an empty template.
 */
#include "Scripts/GamePlay/XapXep/SortLevels.h"
engine::Template lvTwoSortTemplate() { return {}; }
engine::Template Lv3SortTemplate() { return {}; }
engine::Template lvOneSortTemplate() { return {}; }

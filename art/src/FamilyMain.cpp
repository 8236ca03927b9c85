// One picture family's program: the build compiles it once a family, naming the family and
// its function (GGP_ART_FAMILY, GGP_ART_FAMILY_ADD).

#include "Families.h"

int main(int argc, char** argv) { return art::familyMain(argc, argv, {GGP_ART_FAMILY, &art::GGP_ART_FAMILY_ADD}); }

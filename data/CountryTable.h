// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 198 states, grouped by region in a fixed order. Figures are those
// published around 2002: area in km2, population rounded to thousands,
// the capital's own population (city proper) where one is known.
// Column order: Name, EnglishName, Area, Population, Capital,
// CapitalPopulation, Region. Rules are checked in CountryTableChecks.cpp.
//
// Four rows are kept as they are, though other references differ:
// - Haiti, Qatar and Lebanon: populations of that time came in two series. The
//   table's figures agree with the estimates that the United Nations and the World
//   Bank gave about 2001 (Haiti 8.1, Qatar 0.60, Lebanon 4.4 million); the US
//   Census Bureau's, which the CIA World Factbook 2002 prints, gave 7.1, 0.79 and
//   3.7 million. Changed, these three rows would be the only ones of the other
//   series. Haiti's figure equals Austria's by chance.
// - Belgium: Brussels counts the Brussels-Capital Region, the 19 municipalities
//   that make up the city, as its capital figure is usually given; the City of
//   Brussels alone is one of them, a part of the town of about 140 000.

#include "data/CountryRow.h"

namespace globina {

// One row a line, as the table is read and checked; clang-format would wrap the long ones.
// clang-format off
inline constexpr CountryTable Countries{{
    // Austrália, rows 0 to 1
    {"Austrália", "Australia", "7 692 030", "19 455 000", "Canberra", "298 847", "Austrália"},
    {"Nový Zéland", "New Zealand", "270 534", "3 850 000", "Wellington", "163 824", "Austrália"},

    // Melanézia, rows 2 to 5
    {"Papua - Nová Guinea", "Papua New Guinea", "462 840", "5 253 000", "Port Moresby", "254 158", "Melanézia"},
    {"Šalamúnove ostrovy", "Solomon Islands", "28 896", "463 000", "Honiara", "49 107", "Melanézia"},
    {"Vanuatu", "Vanuatu", "12 190", "201 000", "Port Vila", "29 356", "Melanézia"},
    {"Fidži", "Fiji", "18 274", "817 000", "Suva", "77 366", "Melanézia"},

    // Mikronézia, rows 6 to 11
    {"Palau", "Palau", "508", "19 000", "Koror", "9 018", "Mikronézia"},
    {"Severné Mariány", "Northern Mariana Islands", "477", "76 000", "Saipan", "", "Mikronézia"},
    {"Mikronézske fed. štáty", "Micronesia, Federated States of", "702", "120 000", "Palikir", "6 200", "Mikronézia"},
    {"Marshallove ostrovy", "Marshall Islands", "181", "72 000", "Majuro", "", "Mikronézia"},
    {"Nauru", "Nauru", "21", "12 000", "Yaren", "", "Mikronézia"},
    {"Tuvalu", "Tuvalu", "26", "10 000", "Funafuti", "4 492", "Mikronézia"},

    // Polynézia, rows 12 to 15
    {"Kiribati", "Kiribati", "811", "93 000", "Tarawa", "36 717", "Polynézia"},
    {"Samoa", "Samoa", "2 831", "174 000", "Apia", "38 836", "Polynézia"},
    {"Tonga", "Tonga", "748", "101 000", "Nuku'alofa", "22 400", "Polynézia"},
    {"Niue", "Niue", "259", "2 000", "Alofi", "682", "Polynézia"},

    // Severná Afrika, rows 16 to 20
    {"Maroko", "Morocco", "446 550", "29 170 000", "Rabat", "623 457", "Severná Afrika"},
    {"Alžírsko", "Algeria", "2 381 741", "30 841 000", "Alžír", "1 519 570", "Severná Afrika"},
    {"Tunisko", "Tunisia", "163 610", "9 674 000", "Tunis", "674 100", "Severná Afrika"},
    {"Líbya", "Libya", "1 759 540", "5 408 000", "Tripolis", "1 150 000", "Severná Afrika"},
    {"Egypt", "Egypt", "1 001 449", "65 178 000", "Káhira", "6 789 479", "Severná Afrika"},

    // Západná Afrika, rows 21 to 36
    {"Mauritánia", "Mauritania", "1 025 520", "2 747 000", "Nuakšott", "558 195", "Západná Afrika"},
    {"Mali", "Mali", "1 240 192", "11 091 000", "Bamako", "1 016 167", "Západná Afrika"},
    {"Burkina Faso", "Burkina Faso", "274 000", "11 552 000", "Ouagadougou", "709 736", "Západná Afrika"},
    {"Niger", "Niger", "1 267 000", "11 227 000", "Niamey", "707 951", "Západná Afrika"},
    {"Senegal", "Senegal", "196 722", "9 771 000", "Dakar", "955 897", "Západná Afrika"},
    {"Gambia", "Gambia, The", "11 295", "1 337 000", "Banjul", "34 828", "Západná Afrika"},
    {"Kapverdy", "Cape Verde", "4 033", "446 000", "Praia", "106 348", "Západná Afrika"},
    {"Guinea - Bissau", "Guinea-Bissau", "36 125", "1 226 000", "Bissau", "292 000", "Západná Afrika"},
    {"Guinea", "Guinea", "245 857", "7 614 000", "Konakry", "1 092 936", "Západná Afrika"},
    {"Sierra Leone", "Sierra Leone", "71 740", "5 135 000", "Freetown", "772 873", "Západná Afrika"},
    {"Libéria", "Liberia", "111 370", "3 216 000", "Monrovia", "550 000", "Západná Afrika"},
    {"Pobrežie Slonoviny", "Côte d'Ivoire", "322 462", "16 410 000", "Yamoussoukro", "299 243", "Západná Afrika"},
    {"Ghana", "Ghana", "238 537", "19 714 000", "Akkra", "1 658 937", "Západná Afrika"},
    {"Togo", "Togo", "56 785", "4 657 000", "Lomé", "700 000", "Západná Afrika"},
    {"Benin", "Benin", "112 622", "6 446 000", "Porto-Novo", "223 552", "Západná Afrika"},
    {"Nigéria", "Nigeria", "923 768", "129 875 000", "Abuja", "403 000", "Západná Afrika"},

    // Stredná Afrika, rows 37 to 46
    {"Čad", "Chad", "1 284 000", "7 916 000", "N'Djamena", "721 000", "Stredná Afrika"},
    {"Stredoafrická republika", "Central African Republic", "622 984", "3 782 000", "Bangui", "622 771", "Stredná Afrika"},
    {"Kamerun", "Cameroon", "475 442", "15 203 000", "Yaoundé", "1 250 000", "Stredná Afrika"},
    {"Sv. Tomáš a Princov o.", "Sao Tome and Principe", "1 001", "151 000", "São Tomé", "50 000", "Stredná Afrika"},
    {"Rovníková Guinea", "Equatorial Guinea", "28 051", "470 000", "Malabo", "60 000", "Stredná Afrika"},
    {"Gabon", "Gabon", "267 668", "1 262 000", "Libreville", "419 596", "Stredná Afrika"},
    {"Kongo", "Congo, Republic of The", "342 000", "3 110 000", "Brazzaville", "856 000", "Stredná Afrika"},
    {"Demokrat. rep. Kongo", "Congo, Democratic Rep. of The", "2 344 885", "52 354 000", "Kinshasa", "5 000 000", "Stredná Afrika"},
    {"Rwanda", "Rwanda", "26 338", "8 128 000", "Kigali", "603 049", "Stredná Afrika"},
    {"Burundi", "Burundi", "27 834", "6 938 000", "Bujumbura", "300 000", "Stredná Afrika"},

    // Východná Afrika, rows 47 to 57
    {"Sudán", "Sudan", "2 505 813", "31 695 000", "Chartúm", "947 483", "Východná Afrika"},
    {"Eritrea", "Eritrea", "121 144", "4 145 000", "Asmara", "500 000", "Východná Afrika"},
    {"Džibutsko", "Djibouti", "23 200", "644 000", "Džibuti", "383 000", "Východná Afrika"},
    {"Etiópia", "Ethiopia", "1 127 127", "65 820 000", "Addis Abeba", "2 646 000", "Východná Afrika"},
    {"Somálsko", "Somalia", "637 657", "9 088 000", "Mogadišo", "1 212 000", "Východná Afrika"},
    {"Uganda", "Uganda", "241 139", "22 788 000", "Kampala", "1 189 142", "Východná Afrika"},
    {"Keňa", "Kenya", "580 367", "30 736 000", "Nairobi", "2 143 254", "Východná Afrika"},
    {"Tanzánia", "Tanzania", "945 087", "34 450 000", "Dodoma", "324 347", "Východná Afrika"},
    {"Malawi", "Malawi", "118 484", "10 528 000", "Lilongwe", "440 471", "Východná Afrika"},
    {"Seychely", "Seychelles", "455", "81 000", "Victoria", "24 970", "Východná Afrika"},
    {"Komory", "Comoros", "1 862", "572 000", "Moroni", "41 557", "Východná Afrika"},

    // Južná Afrika, rows 58 to 68
    {"Angola", "Angola", "1 246 700", "13 527 000", "Luanda", "2 555 000", "Južná Afrika"},
    {"Namíbia", "Namibia", "824 292", "1 792 000", "Windhoek", "233 529", "Južná Afrika"},
    {"Botswana", "Botswana", "581 730", "1 678 000", "Gaborone", "186 007", "Južná Afrika"},
    {"Zambia", "Zambia", "752 614", "10 282 000", "Lusaka", "1 084 703", "Južná Afrika"},
    {"Zimbabwe", "Zimbabwe", "390 757", "12 852 000", "Harare", "1 444 534", "Južná Afrika"},
    {"Južná Afrika", "South Africa", "1 219 090", "43 645 000", "Pretoria", "525 583", "Južná Afrika"},
    {"Mozambik", "Mozambique", "799 380", "18 071 000", "Maputo", "989 386", "Južná Afrika"},
    {"Svazijsko", "Swaziland", "17 364", "1 068 000", "Mbabane", "57 992", "Južná Afrika"},
    {"Lesotho", "Lesotho", "30 355", "2 057 000", "Maseru", "137 837", "Južná Afrika"},
    {"Madagaskar", "Madagascar", "587 041", "15 983 000", "Antananarivo", "1 403 449", "Južná Afrika"},
    {"Maurícius", "Mauritius", "2 040", "1 194 000", "Port Louis", "144 300", "Južná Afrika"},

    // Severná Amerika, rows 69 to 71
    {"Kanada", "Canada", "9 984 670", "31 750 000", "Ottawa", "323 340", "Severná Amerika"},
    {"Spojené štáty americké", "United States", "9 629 091", "279 310 000", "Washington, D.C.", "572 059", "Severná Amerika"},
    {"Grónsko", "Greenland", "2 166 086", "56 000", "Nuuk", "13 889", "Severná Amerika"},

    // Stredná Amerika, rows 72 to 93
    {"Mexiko", "Mexico", "1 958 201", "99 420 000", "Mexiko", "8 605 239", "Stredná Amerika"},
    {"Guatemala", "Guatemala", "108 889", "11 687 000", "Guatemala", "942 348", "Stredná Amerika"},
    {"Belize", "Belize", "22 965", "247 000", "Belmopan", "8 130", "Stredná Amerika"},
    {"Honduras", "Honduras", "112 088", "6 575 000", "Tegucigalpa", "850 445", "Stredná Amerika"},
    {"Salvádor", "El Salvador", "21 041", "6 400 000", "San Salvador", "479 605", "Stredná Amerika"},
    {"Nikaragua", "Nicaragua", "130 668", "5 208 000", "Managua", "930 000", "Stredná Amerika"},
    {"Kostarika", "Costa Rica", "51 100", "3 873 000", "San José", "309 672", "Stredná Amerika"},
    {"Panama", "Panama", "75 517", "2 899 000", "Panama", "415 964", "Stredná Amerika"},
    {"Kuba", "Cuba", "110 860", "11 243 000", "Havana", "2 201 610", "Stredná Amerika"},
    {"Haiti", "Haiti", "27 750", "8 132 000", "Port-au-Prince", "990 558", "Stredná Amerika"},
    {"Dominikánska rep.", "Dominican Republic", "48 422", "8 507 000", "Santo Domingo", "913 540", "Stredná Amerika"},
    {"Portoriko", "Puerto Rico", "8 875", "3 840 000", "San Juan", "434 374", "Stredná Amerika"},
    {"Jamajka", "Jamaica", "10 990", "2 598 000", "Kingston", "96 052", "Stredná Amerika"},
    {"Bahamy", "Bahamas, The", "13 878", "308 000", "Nassau", "210 832", "Stredná Amerika"},
    {"Anguilla", "Anguilla", "96", "12 000", "The Valley", "1 169", "Stredná Amerika"},
    {"Antigua a Barbuda", "Antigua and Barbuda", "442", "68 000", "Saint John's", "24 000", "Stredná Amerika"},
    {"Svätý Krištof a Nevis", "Saint Kitts and Nevis", "261", "46 000", "Basseterre", "13 220", "Stredná Amerika"},
    {"Dominika", "Dominica", "751", "72 000", "Roseau", "14 847", "Stredná Amerika"},
    {"Svätá Lucia", "Saint Lucia", "616", "158 000", "Castries", "13 000", "Stredná Amerika"},
    {"Barbados", "Barbados", "430", "268 000", "Bridgetown", "6 070", "Stredná Amerika"},
    {"Sv. Vincent a Grenadíny", "Saint Vincent and the Grenadines", "389", "109 000", "Kingstown", "13 500", "Stredná Amerika"},
    {"Grenada", "Grenada", "344", "89 000", "Saint George's", "", "Stredná Amerika"},

    // Južná Amerika, rows 94 to 106
    {"Kolumbia", "Colombia", "1 141 748", "43 035 000", "Bogota", "6 422 198", "Južná Amerika"},
    {"Venezuela", "Venezuela", "912 050", "24 632 000", "Caracas", "1 836 286", "Južná Amerika"},
    {"Guyana", "Guyana", "214 969", "765 000", "Georgetown", "134 497", "Južná Amerika"},
    {"Surinam", "Suriname", "163 265", "421 000", "Paramaribo", "242 946", "Južná Amerika"},
    {"Trinidad a Tobago", "Trinidad and Tobago", "5 128", "1 300 000", "Port of Spain", "49 031", "Južná Amerika"},
    {"Ekvádor", "Ecuador", "272 045", "12 879 000", "Quito", "1 399 378", "Južná Amerika"},
    {"Peru", "Peru", "1 285 216", "26 093 000", "Lima", "7 000 000", "Južná Amerika"},
    // Sucre is the constitutional capital; La Paz is only the seat of government.
    {"Bolívia", "Bolivia", "1 098 581", "8 516 000", "Sucre", "193 873", "Južná Amerika"},
    {"Brazília", "Brazil", "8 511 965", "172 559 000", "Brazília", "2 051 146", "Južná Amerika"},
    {"Paraguaj", "Paraguay", "406 752", "5 636 000", "Asunción", "512 112", "Južná Amerika"},
    {"Uruguaj", "Uruguay", "176 215", "3 361 000", "Montevideo", "1 303 182", "Južná Amerika"},
    {"Argentína", "Argentina", "2 780 400", "37 488 000", "Buenos Aires", "2 776 138", "Južná Amerika"},
    {"Chile", "Chile", "756 626", "15 402 000", "Santiago", "4 700 000", "Južná Amerika"},

    // Juhozápadná Ázia, rows 107 to 123
    {"Turecko", "Turkey", "779 452", "66 229 000", "Ankara", "3 203 362", "Juhozápadná Ázia"},
    {"Sýria", "Syria", "185 180", "16 610 000", "Damask", "1 394 322", "Juhozápadná Ázia"},
    {"Libanon", "Lebanon", "10 452", "4 385 000", "Bejrút", "400 000", "Juhozápadná Ázia"},
    {"Jordánsko", "Jordan", "89 342", "5 182 000", "Ammán", "1 147 000", "Juhozápadná Ázia"},
    {"Izrael", "Israel", "20 770", "6 363 000", "Jeruzalem", "657 500", "Juhozápadná Ázia"},
    {"Saudská Arábia", "Saudi Arabia", "2 149 690", "21 409 000", "Rijád", "4 000 000", "Juhozápadná Ázia"},
    {"Kuvajt", "Kuwait", "17 818", "2 075 000", "Kuvajt", "28 859", "Juhozápadná Ázia"},
    {"Bahrajn", "Bahrain", "694", "651 000", "Manáma", "150 000", "Juhozápadná Ázia"},
    {"Katar", "Qatar", "11 000", "598 000", "Dauha", "264 009", "Juhozápadná Ázia"},
    {"Spojené arab. emiráty", "United Arab Emirates", "83 600", "2 425 000", "Abú Dhábí", "242 975", "Juhozápadná Ázia"},
    {"Omán", "Oman", "309 500", "2 478 000", "Maskat", "24 893", "Juhozápadná Ázia"},
    {"Jemen", "Yemen", "536 869", "18 651 000", "Sana", "1 590 000", "Juhozápadná Ázia"},
    {"Irak", "Iraq", "438 317", "23 584 000", "Bagdad", "4 800 000", "Juhozápadná Ázia"},
    {"Irán", "Iran", "1 648 000", "64 528 000", "Teherán", "6 758 845", "Juhozápadná Ázia"},
    {"Gruzínsko", "Georgia", "69 700", "5 238 000", "Tbilisi", "1 081 679", "Juhozápadná Ázia"},
    {"Arménsko", "Armenia", "29 800", "3 807 000", "Jerevan", "1 103 488", "Juhozápadná Ázia"},
    {"Azerbajdžan", "Azerbaijan", "86 600", "8 114 000", "Baku", "1 788 854", "Juhozápadná Ázia"},

    // Stredná Ázia, rows 124 to 129
    {"Kazachstan", "Kazakhstan", "2 724 900", "14 842 000", "Astana", "493 000", "Stredná Ázia"},
    {"Uzbekistan", "Uzbekistan", "447 400", "25 068 000", "Taškent", "2 142 700", "Stredná Ázia"},
    {"Turkménsko", "Turkmenistan", "488 100", "5 370 000", "Ašchabad", "605 000", "Stredná Ázia"},
    {"Kirgizsko", "Kyrgyzstan", "199 900", "4 955 000", "Biškek", "762 308", "Stredná Ázia"},
    {"Tadžikistan", "Tajikistan", "143 100", "6 245 000", "Dušanbe", "561 900", "Stredná Ázia"},
    {"Afganistan", "Afghanistan", "652 090", "26 813 000", "Kábul", "1 780 000", "Stredná Ázia"},

    // Južná Ázia, rows 130 to 136
    {"India", "India", "3 166 414", "1 037 955 000", "New Delhi", "294 783", "Južná Ázia"},
    {"Pakistan", "Pakistan", "796 095", "141 450 000", "Islamabad", "529 180", "Južná Ázia"},
    {"Bangladéš", "Bangladesh", "147 570", "133 345 000", "Dháka", "5 333 000", "Južná Ázia"},
    {"Nepál", "Nepal", "147 181", "23 593 000", "Káthmandu", "671 846", "Južná Ázia"},
    {"Bhután", "Bhutan", "47 000", "828 000", "Thimphu", "45 000", "Južná Ázia"},
    {"Srí Lanka", "Sri Lanka", "65 610", "19 577 000", "Kolamba", "642 163", "Južná Ázia"},
    {"Maledivy", "Maldives", "298", "276 000", "Male", "74 069", "Južná Ázia"},

    // Juhovýchodná Ázia, rows 137 to 147
    {"Mjanmarsko", "Myanmar", "676 552", "48 364 000", "Rangún", "3 500 000", "Juhovýchodná Ázia"},
    {"Thajsko", "Thailand", "513 115", "61 184 000", "Bangkok", "6 320 174", "Juhovýchodná Ázia"},
    {"Laos", "Laos", "236 800", "5 403 000", "Vientiane", "528 000", "Juhovýchodná Ázia"},
    {"Kambodža", "Cambodia", "181 035", "12 491 000", "Phnom Pénh", "999 804", "Juhovýchodná Ázia"},
    {"Vietnam", "Vietnam", "331 689", "79 175 000", "Hanoj", "2 672 000", "Juhovýchodná Ázia"},
    {"Malajzia", "Malaysia", "329 758", "23 802 000", "Kuala Lumpur", "1 379 310", "Juhovýchodná Ázia"},
    {"Singapur", "Singapore", "636", "4 375 000", "Singapur", "4 017 700", "Juhovýchodná Ázia"},
    {"Brunej", "Brunei", "5 765", "335 000", "Bandar Seri Begawan", "27 285", "Juhovýchodná Ázia"},
    {"Východný Timor", "East Timor", "14 874", "778 000", "Dili", "120 000", "Juhovýchodná Ázia"},
    {"Indonézia", "Indonesia", "1 922 570", "213 617 000", "Jakarta", "8 389 443", "Juhovýchodná Ázia"},
    {"Filipíny", "Philippines", "300 000", "77 131 000", "Manila", "1 581 082", "Juhovýchodná Ázia"},

    // Východná Ázia, rows 148 to 153
    {"Čína", "China", "9 557 172", "1 278 720 000", "Peking", "6 690 000", "Východná Ázia"},
    {"Mongolsko", "Mongolia", "1 566 500", "2 436 000", "Ulanbátar", "760 077", "Východná Ázia"},
    {"Kórejská ĽDR", "Korea, North", "122 762", "22 428 000", "Pchjongjang", "2 741 260", "Východná Ázia"},
    {"Kórejská republika", "Korea, South", "99 313", "47 618 000", "Soul", "9 853 972", "Východná Ázia"},
    {"Japonsko", "Japan", "377 835", "127 130 000", "Tokio", "8 134 688", "Východná Ázia"},
    {"Taiwan", "Taiwan", "36 179", "22 405 000", "Tchaj-pej", "2 633 802", "Východná Ázia"},

    // Stredná Európa, rows 154 to 161
    {"Slovensko", "Slovakia", "49 035", "5 420 000", "Bratislava", "441 453", "Stredná Európa"},
    {"Česká republika", "Czech Republic", "78 866", "10 287 000", "Praha", "1 169 106", "Stredná Európa"},
    {"Poľsko", "Poland", "312 685", "38 641 000", "Varšava", "1 671 670", "Stredná Európa"},
    {"Maďarsko", "Hungary", "93 030", "10 188 000", "Budapešť", "1 775 203", "Stredná Európa"},
    {"Rakúsko", "Austria", "83 858", "8 132 000", "Viedeň", "1 550 123", "Stredná Európa"},
    {"Nemecko", "Germany", "357 021", "82 360 000", "Berlín", "3 388 434", "Stredná Európa"},
    {"Švajčiarsko", "Switzerland", "41 285", "7 231 000", "Bern", "122 422", "Stredná Európa"},
    {"Lichtenštajnsko", "Liechtenstein", "160", "33 000", "Vaduz", "4 949", "Stredná Európa"},

    // Západná Európa, rows 162 to 167
    {"Francúzsko", "France", "547 030", "59 191 000", "Paríž", "2 125 246", "Západná Európa"},
    // The capital region, the Brussels people mean, rather than the small central commune.
    {"Belgicko", "Belgium", "30 528", "10 286 000", "Brusel", "978 384", "Západná Európa"},
    {"Holandsko", "Netherlands", "41 526", "16 043 000", "Amsterdam", "735 328", "Západná Európa"},
    {"Luxembursko", "Luxembourg", "2 586", "442 000", "Luxemburg", "76 688", "Západná Európa"},
    {"Veľká Británia", "United Kingdom", "242 910", "58 837 000", "Londýn", "7 172 091", "Západná Európa"},
    {"Írsko", "Ireland", "70 273", "3 839 000", "Dublin", "495 781", "Západná Európa"},

    // Severná Európa, rows 168 to 175
    {"Nórsko", "Norway", "323 758", "4 514 000", "Oslo", "512 589", "Severná Európa"},
    {"Švédsko", "Sweden", "449 964", "8 896 000", "Štokholm", "750 348", "Severná Európa"},
    {"Fínsko", "Finland", "338 145", "5 188 000", "Helsinki", "559 718", "Severná Európa"},
    {"Dánsko", "Denmark", "43 094", "5 359 000", "Kodaň", "499 148", "Severná Európa"},
    {"Island", "Iceland", "103 000", "284 000", "Reykjavík", "112 490", "Severná Európa"},
    {"Litva", "Lithuania", "65 300", "3 482 000", "Vilnius", "553 904", "Severná Európa"},
    {"Lotyšsko", "Latvia", "64 589", "2 359 000", "Riga", "764 329", "Severná Európa"},
    {"Estónsko", "Estonia", "45 227", "1 364 000", "Tallinn", "400 378", "Severná Európa"},

    // Južná Európa, rows 176 to 185
    {"Španielsko", "Spain", "505 992", "41 117 000", "Madrid", "2 957 058", "Južná Európa"},
    {"Portugalsko", "Portugal", "92 345", "10 293 000", "Lisabon", "564 657", "Južná Európa"},
    {"Taliansko", "Italy", "301 336", "57 948 000", "Rím", "2 546 804", "Južná Európa"},
    {"Grécko", "Greece", "131 957", "10 591 000", "Atény", "745 514", "Južná Európa"},
    {"Andorra", "Andorra", "468", "66 000", "Andorra la Vella", "20 724", "Južná Európa"},
    {"Monako", "Monaco", "2", "32 000", "Monaco", "32 000", "Južná Európa"},
    {"San Marino", "San Marino", "61", "28 000", "San Marino", "2 794", "Južná Európa"},
    {"Vatikán", "Vatican City", "1", "1 000", "Vatikán", "1 000", "Južná Európa"},
    {"Malta", "Malta", "316", "394 000", "Valletta", "7 048", "Južná Európa"},
    {"Cyprus", "Cyprus", "9 251", "761 000", "Nikózia", "200 000", "Južná Európa"},

    // Juhovýchodná Európa, rows 186 to 193
    {"Slovinsko", "Slovenia", "20 273", "1 992 000", "Ľubľana", "265 881", "Juhovýchodná Európa"},
    {"Chorvátsko", "Croatia", "56 542", "4 437 000", "Záhreb", "691 724", "Juhovýchodná Európa"},
    {"Bosna a Hercegovina", "Bosnia and Herzegovina", "51 129", "4 060 000", "Sarajevo", "401 000", "Juhovýchodná Európa"},
    {"Srbsko a Čierna Hora", "Serbia and Montenegro", "102 173", "10 651 000", "Belehrad", "1 576 124", "Juhovýchodná Európa"},
    {"Albánsko", "Albania", "28 748", "3 164 000", "Tirana", "343 078", "Juhovýchodná Európa"},
    {"Macedónsko", "Macedonia, The Former Yugoslav Republic of", "25 713", "2 039 000", "Skopje", "467 257", "Juhovýchodná Európa"},
    {"Bulharsko", "Bulgaria", "110 994", "7 910 000", "Sofia", "1 096 389", "Juhovýchodná Európa"},
    {"Rumunsko", "Romania", "238 391", "22 408 000", "Bukurešť", "1 926 334", "Juhovýchodná Európa"},

    // Východná Európa, rows 194 to 197
    {"Ukrajina", "Ukraine", "603 700", "49 093 000", "Kyjev", "2 611 327", "Východná Európa"},
    {"Moldavsko", "Moldova", "33 800", "4 264 000", "Kišiňov", "662 400", "Východná Európa"},
    {"Bielorusko", "Belarus", "207 600", "9 970 000", "Minsk", "1 699 100", "Východná Európa"},
    {"Rusko", "Russia", "17 075 400", "145 215 000", "Moskva", "8 368 449", "Východná Európa"},
}};
// clang-format on

}  // namespace globina

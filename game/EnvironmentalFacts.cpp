#include "game/EnvironmentalFacts.h"

// Figures as published by the sources named in each last line; "about" marks a plain division of
// published figures.
const std::array<std::string_view, kFactCount> environmentalFacts = {
    "Tons of carbon entering the earth's atmosphere every year through the burning of fossil fuels:\n"
    "1950: 1,630 million\n"
    "1960: 2,569 million\n"
    "1970: 4,053 million\n"
    "1980: 5,301 million\n"
    "1990: 6,074 million\n"
    "(Counted as carbon, cement making and gas flaring included)\n"
    "(Source: CDIAC, Global, Regional, and National Fossil-Fuel CO2 Emissions)",

    "Tons of ozone-destroying chlorofluorocarbons (CFCs) produced worldwide in:\n"
    "1960: 149,142\n"
    "1974: 812,522\n"
    "1986: 748,511\n"
    "1988: 796,988\n"
    "1990: 463,866\n"
    "(CFC-11 and CFC-12, from the reporting companies)\n"
    "(Source: AFEAS, Production and Sales of Fluorocarbons)",

    "Total world energy research and development budget 1990: (Of the 21 International Energy Agency countries)\n"
    "US$12,679 million at 2022 prices, counted over today's IEA members\n"
    "\n"
    "Nuclear: 6,238 million (49%)\n"
    "Fossil fuels: 2,718 million (21%)\n"
    "Energy efficiency: 895 million (7%)\n"
    "Renewable energy: 847 million (7%)\n"
    "Other: 1,980 million\n"
    "(Source: IEA, Energy Technology RD&D Budgets)",

    "Total IEA funding for renewable energy in 1979:\n"
    "US$2,659 million at 2022 prices\n"
    "\n"
    "1974: 179 million\n"
    "1980: 3,004 million, the peak\n"
    "1990: 847 million, about 68% less than in 1979\n"
    "(Source: IEA, Energy Technology RD&D Budgets)",

    "Amount spent on nuclear research in Japan per person per year:\n"
    "About 2,411 yen in 1990\n"
    "\n"
    "On renewable energy: about 113 yen\n"
    "Nuclear budget 1990: 298,070 million yen\n"
    "(Source: IEA, Energy Technology RD&D Budgets; CIA World Factbook 1990)",

    "Number of new cars produced in eight hours:\n"
    "About 32,200 in 1991\n"
    "\n"
    "Cars made in the whole year:\n"
    "1971: 26,453,000\n"
    "1981: 27,407,000\n"
    "1991: 35,287,000\n"
    "(Source: US Bureau of Transportation Statistics)",

    "Number of private vehicles in the world in 1950:\n"
    "53 million cars\n"
    "\n"
    "1960: 98.3 million\n"
    "1970: 193.5 million\n"
    "1980: 320.4 million\n"
    "1990: 444.9 million\n"
    "\n"
    "All motor vehicles:\n"
    "1970: 246.4 million\n"
    "1990: 583.0 million\n"
    "(Source: Worldwatch Institute, Vital Signs; Ward's Communications)",

    "Tropical forest lost:\n"
    "15.4 million hectares a year in 1981-1990, 0.8% of the forest a year: about 29 hectares a minute\n"
    "\n"
    "Latin America and Caribbean: 7.4 million ha a year\n"
    "Africa: 4.1 million ha a year\n"
    "Asia and Pacific: 3.9 million ha a year\n"
    "\n"
    "Forest area: 1,910 million ha at the end of 1980, 1,756 million ha at the end of 1990\n"
    "(Source: FAO, Forest Resources Assessment 1990)",

    "Annual increase in tropical deforestation rate in past ten years:\n"
    "More than 30 percent, from 11.4 million hectares a year as estimated a decade before, to 15.4 million a year in 1981-1990\n"
    "\n"
    "142,200 square km cleared in 1989, nearly 90% more than in 1979 (Myers)\n"
    "(Source: FAO, Forest Resources Assessment 1990; N. Myers, Climatic Change, 1991)",

    "Top ten tropical forest countries and their annual deforestation rates:\n"
    "Net forest loss 1990-2000, 1000 ha a year:\n"
    "Brazil 2,890 (0.51%)\n"
    "Indonesia 1,914 (1.75%)\n"
    "Sudan 589 (0.80%)\n"
    "Myanmar 435 (1.17%)\n"
    "Nigeria 410 (2.68%)\n"
    "Tanzania 403 (1.02%)\n"
    "Mexico 354 (0.52%)\n"
    "Zimbabwe 327 (1.58%)\n"
    "DR Congo 311 (0.20%)\n"
    "Argentina 293 (0.88%)\n"
    "(Source: FAO, Global Forest Resources Assessment 2010)",

    "Paper consumption:\n"
    "Per person per year\n"
    "United States: more than 300 kg (1992)\n"
    "Netherlands: just over 200 kg (1992)\n"
    "\n"
    "In the late 1990s:\n"
    "Japan: 250 kg\n"
    "Developing countries: 18 kg\n"
    "India: 4 kg\n"
    "Twenty African countries: under 1 kg\n"
    "(Source: VNP annual review 1992/93; Worldwatch Institute, Paper Cuts, 1999)",

    "Official development assistance from OECD countries (US$ billions, 1986 exchange rates and prices):\n"
    "1986: 36.7, or 0.35% of the donors' GNP\n"
    "\n"
    "1987: 41.2 at current prices, 2% less in real terms, or 0.34% of GNP\n"
    "(Source: OECD Development Assistance Committee)",

    "Net Financial transfers to developing countries (US$ billions):\n"
    "1982: +18.2\n"
    "1987: -38.1\n"
    "1988: -43 (preliminary)\n"
    "\n"
    "A minus means that more money flowed out of the developing countries than into them.\n"
    "(Source: World Bank, World Debt Tables 1988-89)",
};

// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/LocaleTextToNumber.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace sw {
namespace {

// Finds the decimal and group separators for a locale name in a constant table where locales with
// the same pair share one row. A lookup goes from the narrowest name to the widest: the name with
// its modifier, the name without it, the language with its own code as territory, and last the
// first listed name of that language. Whole names are compared within a row's string, and the
// separators of the row found are copied out. Row order counts in the last step, so moving a row
// can change the answer for an unlisted territory.
struct FormatRow {
    std::u16string_view decimal;
    std::u16string_view group;
    // The literals of a row join into one string, so a piece followed by another must end in a
    // blank; without it "ar_MA" and "ar_OM" would merge into one name.
    std::string_view locales; // names without their codeset, one blank between them
};

// The decimal and group separators of the GNU C library's LC_NUMERIC data (2.36, every
// locale it supports, in UTF-8), for the locales a system has not installed, so that both
// programs show the same numbers there as where the data is installed.
constexpr FormatRow kFormats[] = {
    {u".", u",",
     "aa_ET af_ZA ak_GH am_ET anp_IN ar_AE ar_BH ar_DZ ar_EG ar_IN ar_IQ ar_JO ar_KW ar_LB ar_LY ar_MA "
     "ar_OM ar_QA ar_SD ar_SS ar_SY ar_TN ar_YE as_IN az_IR bem_ZM ber_DZ ber_MA bhb_IN bho_IN bho_NP "
     "bi_VU bn_BD bn_IN bo_CN bo_IN brx_IN chr_US ckb_IQ cmn_TW cy_GB doi_IN dv_MV dz_BT en_AG en_AU "
     "en_BW en_CA en_GB en_HK en_IE en_IE@euro en_IL en_IN en_NG en_NZ en_PH en_SC en_SG en_US en_ZA "
     "en_ZM en_ZW es_DO es_GT es_HN es_NI es_PA es_PR es_SV es_US fa_IR fil_PH ga_IE ga_IE@euro gd_GB "
     "gez_ET gez_ET@abegede gu_IN gv_GB ha_NG hak_TW he_IL hi_IN hif_FJ hne_IN hy_AM ig_NG ik_CA iu_CA "
     "ja_JP km_KH kn_IN ko_KR kok_IN ks_IN ks_IN@devanagari kw_GB lg_UG lo_LA lzh_TW mag_IN mai_IN "
     "mai_NP mi_NZ miq_NI mjw_IN ml_IN mni_IN mnw_MM mr_IN ms_MY mt_MT my_MM nan_TW nan_TW@latin ne_NP "
     "niu_NU niu_NZ nr_ZA nso_ZA om_ET om_KE or_IN pa_IN pa_PK raj_IN sa_IN sat_IN sd_IN "
     "sd_IN@devanagari shn_MM shs_CA si_LK sid_ET sm_WS so_ET so_KE so_SO ss_ZA st_ZA sw_KE sw_TZ syr "
     "ta_IN ta_LK tcy_IN te_IN th_TH the_NP ti_ET tk_TM tl_PH tn_ZA to_TO tpi_PG ts_ZA ug_CN ur_IN "
     "ur_PK uz_UZ uz_UZ@cyrillic ve_ZA wal_ET xh_ZA yi_US yo_NG yue_HK yuw_PG zh_CN zh_HK zh_SG zh_TW "
     "zu_ZA"},
    {u",", u".",
     "agr_PE an_ES ast_ES ayc_PE az_AZ be_BY be_BY@latin ca_AD ca_ES ca_ES@euro ca_ES@valencia ca_FR "
     "ca_IT crh_UA da_DK de_AT de_AT@euro de_BE de_BE@euro de_DE de_DE@euro de_IT de_LU de_LU@euro "
     "dsb_DE el_CY el_GR el_GR@euro en_DK es_AR es_BO es_CL es_CO es_CU es_EC es_ES es_ES@euro es_PE "
     "es_PY es_UY es_VE eu_ES eu_ES@euro ff_SN fo_FO fr_BE fr_BE@euro fur_IT fy_DE fy_NL hr_HR hsb_DE "
     "hu_HU id_ID is_IS it_IT it_IT@euro ka_GE kl_GL ku_TR lb_LU li_BE li_NL lij_IT lt_LT mn_MN nds_DE "
     "nds_NL nl_AW nl_BE nl_BE@euro nl_NL nl_NL@euro pt_BR quz_PE ro_RO ru_UA sc_IT se_NO sgs_LT sl_SI "
     "sq_AL sq_MK tg_TJ tr_CY tr_TR tt_RU@iqtelif vi_VN wa_BE wa_BE@euro"},
    {u",", u"\u202f",
     "br_FR ce_RU cs_CZ csb_PL cv_RU es_CR et_EE eu_FR fi_FI fr_CA fr_FR fr_LU ht_HT ia_FR kk_KZ ky_KG "
     "lv_LV mhr_RU mk_MK nb_NO nn_NO oc_FR os_RU pl_PL ru_RU sah_RU sk_SK sv_FI sv_SE szl_PL tt_RU "
     "uk_UA"},
    {u",", u"",
     "bg_BG bs_BA eo gl_ES gl_ES@euro kab_DZ ln_CD mg_MG pap_AW pap_CW pt_PT pt_PT@euro rw_RW sr_ME "
     "sr_RS sr_RS@latin wo_SN"},
    {u".", u"",
     "aa_DJ aa_ER aa_ER@saaho ar_SA byn_ER gez_ER gez_ER@abegede rif_MA so_DJ ti_ER tig_ER"},
    {u",", u"\u00a0",
     "br_FR@euro eu_FR@euro fi_FI@euro fr_FR@euro fr_LU@euro sv_FI@euro"},
    {u".", u"\u2019",
     "de_CH de_LI fr_CH it_CH wae_CH"},
    {u".", u"\u202f",
     "es_MX mfe_MU nhn_MX unm_US"},
    {u"\u066b", u"\u066c",
     "ps_AF"},
};

// A hit counts when it is a whole name, not part of a longer one. "tt_RU" is first met inside
// "tt_RU@iqtelif", whose row groups with "."; the "@" after it rejects that hit, and the search
// reaches the later row that lists "tt_RU" itself and groups with U+202F.
bool Lists(std::string_view locales, std::string_view name) {
    for (std::size_t at = locales.find(name); at != std::string_view::npos; at = locales.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || locales[at - 1] == ' ') && (end == locales.size() || locales[end] == ' ')) return true;
    }
    return false;
}

const FormatRow* RowOf(std::string_view name) {
    for (const FormatRow& row : kFormats)
        if (Lists(row.locales, name)) return &row;
    return nullptr;
}

NumberFormat FormatOf(const FormatRow& row) { return {std::u16string(row.decimal), std::u16string(row.group)}; }

} // namespace

NumberFormat NumberFormatFromTable(std::string_view localeName) {
    // language[_territory][.codeset][@modifier]
    const std::size_t modifierAt = localeName.find('@');
    // The modifier keeps its "@", so it can be appended to the base name to spell a table entry
    // such as "fr_FR@euro".
    const std::string_view modifier = modifierAt == std::string_view::npos ? std::string_view() : localeName.substr(modifierAt);
    const std::string_view withoutModifier = localeName.substr(0, modifierAt);
    const std::string_view base = withoutModifier.substr(0, withoutModifier.find('.'));
    // Also taken for "C.UTF-8", whose codeset is already cut off, and for a name that is nothing
    // but a codeset or modifier.
    if (base.empty() || base == "C" || base == "POSIX") return {u".", u","};
    // Tried before the plain name because a modifier can change the separators: fr_FR@euro groups
    // with U+00A0, fr_FR with U+202F. A modifier the table lacks falls through to the plain name.
    if (!modifier.empty()) {
        const std::string withModifier = std::string(base) + std::string(modifier);
        if (const FormatRow* row = RowOf(withModifier)) return FormatOf(*row);
    }
    if (const FormatRow* row = RowOf(base)) return FormatOf(*row);
    // A territory the library does not know: the language's own country, else its first.
    const std::string_view language = base.substr(0, base.find('_'));
    std::string own(language);
    own += '_';
    // Upper-cases ASCII letters by hand, so the result does not depend on the current C locale.
    // "pt_AO" becomes "pt_PT", which groups nothing; going straight to the scan below would meet
    // pt_BR first and group with ".".
    for (char c : language) own += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (const FormatRow* row = RowOf(own)) return FormatOf(*row);
    for (const FormatRow& row : kFormats) {
        const std::string_view names = row.locales;
        for (std::size_t at = names.find(language); at != std::string_view::npos; at = names.find(language, at + 1)) {
            const std::size_t end = at + language.size();
            // Both ends are checked here too. For "an_XX" the scan passes over "anp_IN" (wrong
            // end) and "nan_TW" (wrong start) and stops at "an_ES". The blank is accepted as an
            // end for entries without a territory, such as "syr".
            if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == '_' || names[end] == ' '))
                return FormatOf(row);
        }
    }
    return {u".", u","};
}

// The views point into the table's string literals, so they stay valid as long as the program
// runs. Names come in table order, row by row.
std::vector<std::string_view> NumberFormatTableLocales() {
    std::vector<std::string_view> names;
    for (const FormatRow& row : kFormats) {
        for (std::string_view rest = row.locales; !rest.empty();) {
            // The last name of a row has no blank after it; find then gives npos, which min turns
            // into the rest's length.
            const std::size_t blank = std::min(rest.find(' '), rest.size());
            names.push_back(rest.substr(0, blank));
            // Drops the name and its blank. After the last name there is no blank to drop, and
            // removing more than the view holds would be undefined, hence the min.
            rest.remove_prefix(std::min(blank + 1, rest.size()));
        }
    }
    return names;
}

} // namespace sw

"""The option catalogue rows of a program: listeoptions00 with the program's column and the
texts of the four languages (listeoptions01 to 04)."""


def _q(v):
    return "'" + str(v).replace("'", "''") + "'"


def option_rows_sql(column, rows):
    """rows: (ID, CODE, price, net, FAN, MODELE, AMP, TAILLE, TYPE, mounted, texts, urls), the
    texts and web addresses in English, French, Dutch and German. Each row's texts are found
    back by its ID, CODE and TAILLE (an article offered on two sizes has a row for each)."""
    sql = ""
    for oid, code, prix, net, fan, modele, amp, taille, typ, monte, texts, urls in rows:
        sql += ("INSERT INTO listeoptions00 (ID, CODE, PRIX, NET, FAN, MODELE, MK2, AMP, LIGNE, BAT, TAILLE, TYPE, "
                f"{column}, MONTE) VALUES ({_q(oid)}, {_q(code)}, {_q(prix)}, {1 if net else 0}, {_q(fan)}, "
                f"{_q(modele)}, '', {amp!r}, '', '', {_q(taille)}, {_q(typ)}, 'X', {monte});\n")
        for lid, (text, url) in enumerate(zip(texts, urls), start=1):
            sql += (f"INSERT INTO listeoptions0{lid} (NUM, LANGUE, URL) SELECT NUM, {_q(text)}, {_q(url)} "
                    f"FROM listeoptions00 WHERE ID = {_q(oid)} AND CODE = {_q(code)} AND TAILLE = {_q(taille)} "
                    f"AND {column} = 'X';\n")
    return sql

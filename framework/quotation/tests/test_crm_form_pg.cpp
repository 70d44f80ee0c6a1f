int dummy_pg;
